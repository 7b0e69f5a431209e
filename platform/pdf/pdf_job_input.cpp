/*
 * Collects a print job until end of input, and turns an over-limit file write into an error return
 * instead of a fatal signal.
 */
#include "platform/pdf/pdf_job_input.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/pdf_filter_printer.h"

namespace quorbit {

std::optional<std::string> readPdfJobFromStandardInput() {
    std::string job;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return job;
        job.append(buffer, static_cast<std::size_t>(n));
        // Checked after each append, so memory passes the limit by one buffer at most.
        if (job.size() > MaxPdfJobBytes) return std::nullopt;
    }
}

void treatFileSizeLimitAsFullDisk() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace quorbit
