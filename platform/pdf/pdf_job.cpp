#include "platform/pdf/pdf_job.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/errors.h"
#include "platform/host_directory.h"
#include "platform/pdf/pdf_pages.h"
#include "platform/pdf/print_layout.h"

namespace quorbit {
namespace {

constexpr const char* WorkSuffix = ".part";
// cairo hands its output over in thousands of small pieces; they reach the
// file in blocks of this size.
constexpr std::size_t WriteBlock = 16384;

[[noreturn]] void fail(const std::string& what) { throw PrinterFault(what + ": " + std::strerror(errno)); }

std::string directoryOf(const std::string& destination) {
    const std::size_t slash = destination.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return destination.substr(0, slash);
}

std::string fileNameOf(const std::string& destination) {
    const std::size_t slash = destination.rfind('/');
    return slash == std::string::npos ? destination : destination.substr(slash + 1);
}

}  // namespace

HostPdfFiles::~HostPdfFiles() {
    if (fd_ >= 0) ::close(fd_);
}

std::string HostPdfFiles::createWork(const std::string& directory, const std::string& stem) {
    if (fd_ >= 0) throw PrinterFault("a PDF work file is already open");
    std::string path = directory + "/" + stem + ".XXXXXX" + WorkSuffix;
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    // mkostemps makes the file 0600 and never takes a name that is there.
    const int fd = ::mkostemps(name.data(), static_cast<int>(std::strlen(WorkSuffix)), O_CLOEXEC);
    if (fd < 0) fail("cannot make a work file in " + directory);
    fd_ = fd;
    path_ = name.data();
    return path_;
}

void HostPdfFiles::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("cannot write " + path_);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void HostPdfFiles::flush() {
    if (::fsync(fd_) != 0) fail("cannot flush " + path_);
}

void HostPdfFiles::close() {
    const int fd = fd_;
    fd_ = -1;
    // A file system that writes late may tell of a lost write only here.
    if (::close(fd) != 0) fail("cannot close " + path_);
}

bool HostPdfFiles::claim(const std::string& from, const std::string& name) {
    switch (renameWithoutReplacing(from, name)) {
        case RenameOutcome::Renamed: return true;
        case RenameOutcome::NameTaken: return false;
        case RenameOutcome::Failed: break;
    }
    fail("cannot rename " + from + " to " + name);
}

void HostPdfFiles::syncDirectory(const std::string& directory) {
    if (!syncHostDirectory(directory)) fail("cannot flush " + directory);
}

void HostPdfFiles::discard(const std::string& path) noexcept {
    if (fd_ >= 0 && path == path_) {
        ::close(fd_);
        fd_ = -1;
    }
    ::unlink(path.c_str());
}

std::string pdfJobName(const std::string& destination, int n) {
    char number[16];
    if (!destination.empty() && destination.back() == '/') {
        std::snprintf(number, sizeof number, "job-%05d.pdf", n);
        return destination + number;
    }
    if (n == 1) return destination;
    std::snprintf(number, sizeof number, "-%d", n);
    const std::string name = fileNameOf(destination);
    const std::size_t dot = name.rfind('.');
    // "out.pdf" -> "out-2.pdf"; a name without an extension (or one that
    // is all extension, ".pdf") takes the number at its end.
    if (dot == std::string::npos || dot == 0) return destination + number;
    const std::size_t at = destination.size() - name.size() + dot;
    return destination.substr(0, at) + number + destination.substr(at);
}

std::string writePdfJob(std::string_view job, const std::string& destination, PdfFiles& files) {
    if (destination.empty()) throw PrinterFault("no PDF file named");
    const std::vector<PrintedPage> pages = layOutPrintJob(job);
    const std::string directory = directoryOf(destination);
    const std::string stem = destination.back() == '/' ? "job" : fileNameOf(destination);
    const std::string work = files.createWork(directory, stem);
    std::string placed = work;
    try {
        std::string block;
        renderPdf(pages, [&](std::string_view bytes) {
            block.append(bytes);
            if (block.size() < WriteBlock) return;
            files.write(block);
            block.clear();
        });
        if (!block.empty()) files.write(block);
        files.flush();
        files.close();
        for (int n = 1; n <= MaxPdfJobsPerDestination; ++n) {
            const std::string name = pdfJobName(destination, n);
            if (!files.claim(work, name)) continue;
            placed = name;
            files.syncDirectory(directory);
            return name;
        }
        throw PrinterFault("every PDF name of " + destination + " is taken");
    } catch (...) {
        // A job that failed leaves nothing new, not even a whole PDF whose
        // name may not last: the job is printed again or not at all.
        files.discard(placed);
        throw;
    }
}

}  // namespace quorbit
