#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/printer.h"

namespace quorbit {

// What a "pdf:" destination is handed to: the PDF print filter, a program of
// its own (installed beside quorbit as quorbit-pdf) so that the graphics
// libraries a PDF needs are loaded only by a run that prints one. It reads
// one job's printer bytes on its standard input and writes the PDF.
inline constexpr const char* PdfFilterProgram = "quorbit-pdf";

// The most bytes one job may hold: far beyond any report, and a bound on
// what the filter reads into memory.
inline constexpr std::size_t MaxPdfJobBytes = 64u << 20;

// "pdf:FILE" or "pdf:DIR/"; anything else names a device (DevicePrinter).
bool isPdfTarget(std::string_view target);
// The destination of a "pdf:" target: "FILE" or "DIR/".
std::string pdfDestination(std::string_view target);

// A printer whose jobs become PDF files. It keeps the bytes of a job and,
// at the job's end, starts the filter by its absolute path (never through a
// shell) with the destination as its one argument and the job on its
// standard input. A filter that cannot be started or does not end with
// status 0 is the printer fault; the job is then lost, every earlier PDF
// is as it was.
class PdfFilterPrinter final : public Printer {
public:
    PdfFilterPrinter(const std::string& target, std::string filterPath)
        : destination_(pdfDestination(target)), filter_(std::move(filterPath)) {}
    // A job the program did not end (it ended itself) is printed now.
    ~PdfFilterPrinter() override;
    PdfFilterPrinter(const PdfFilterPrinter&) = delete;
    PdfFilterPrinter& operator=(const PdfFilterPrinter&) = delete;

    void write(std::string_view bytes) override;
    void endJob() override;

private:
    std::string destination_;
    std::string filter_;
    std::string job_;
};

}  // namespace quorbit
