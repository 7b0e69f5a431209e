#pragma once
#include <string>
#include <string_view>

#include "platform/printer.h"

namespace quorbit {

// A printer that lays each print job out as the pages of a PDF file: form
// feeds start pages, the laser printer's codes for margins and pitch are
// honoured, other control codes are dropped, and code page 437 glyphs are
// drawn as they would print. The target is a file (each job replaces it) or
// a directory ending in "/" (one numbered file per job).
class PdfPrinter final : public Printer {
public:
    explicit PdfPrinter(std::string target) : target_(std::move(target)) {}
    ~PdfPrinter() override;
    PdfPrinter(const PdfPrinter&) = delete;
    PdfPrinter& operator=(const PdfPrinter&) = delete;

    void write(std::string_view bytes) override;
    void endJob() override;

private:
    std::string nextFileName() const;
    std::string target_;
    std::string job_;
};

// The printer a destination names: "pdf:FILE" or "pdf:DIR/" a PDF printer,
// anything else a device (see DevicePrinter).
bool isPdfTarget(std::string_view target);

}  // namespace quorbit
