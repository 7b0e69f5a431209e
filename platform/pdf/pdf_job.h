#pragma once
#include <string>
#include <string_view>

namespace quorbit {

// The file operations a PDF job makes, one call a step, so that a test can
// fail any of them or cut the power there. Every failure throws
// PrinterFault.
class PdfFiles {
public:
    virtual ~PdfFiles() = default;
    // Makes a new private (0600) work file in the directory, its name
    // starting with the stem, and opens it for writing; returns its path.
    virtual std::string createWork(const std::string& directory, const std::string& stem) = 0;
    // Writes every byte at the end of the open work file.
    virtual void write(std::string_view bytes) = 0;
    // Forces what was written to the disk.
    virtual void flush() = 0;
    virtual void close() = 0;
    // Gives the file the new name unless that name is taken (false then).
    virtual bool claim(const std::string& from, const std::string& name) = 0;
    // Forces the names of the directory to the disk.
    virtual void syncDirectory(const std::string& directory) = 0;
    // Closes the work file if it is open and removes the file; never fails.
    virtual void discard(const std::string& path) noexcept = 0;
};

// The host's files.
class HostPdfFiles final : public PdfFiles {
public:
    HostPdfFiles() = default;
    ~HostPdfFiles() override;
    HostPdfFiles(const HostPdfFiles&) = delete;
    HostPdfFiles& operator=(const HostPdfFiles&) = delete;

    std::string createWork(const std::string& directory, const std::string& stem) override;
    void write(std::string_view bytes) override;
    void flush() override;
    void close() override;
    bool claim(const std::string& from, const std::string& name) override;
    void syncDirectory(const std::string& directory) override;
    void discard(const std::string& path) noexcept override;

private:
    int fd_ = -1;
    std::string path_;
};

// The n-th name (from 1) a PDF destination gives its jobs: "DIR/" numbers
// them in the directory (DIR/job-00001.pdf, DIR/job-00002.pdf ...), a file
// name is the first job's and the others are numbered beside it (out.pdf,
// out-2.pdf, out-3.pdf ...).
std::string pdfJobName(const std::string& destination, int n);

// As many jobs as one destination takes.
inline constexpr int MaxPdfJobsPerDestination = 99999;

// Lays the printer bytes of one job out as a PDF and puts it under the
// first of the destination's names that is free, never over an existing
// file. The document is written whole into a work file beside it, flushed
// and only then renamed into place, so a job that fails (or is cut short
// by a power loss) leaves every earlier PDF as it was and no part of a PDF
// under a job's name. Returns the name; throws PrinterFault.
std::string writePdfJob(std::string_view job, const std::string& destination, PdfFiles& files);

}  // namespace quorbit
