#include "platform/pdf_filter_printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/errors.h"

extern char** environ;

namespace quorbit {
namespace {

constexpr std::string_view PdfPrefix = "pdf:";

// Hands the job to the filter through a pipe and waits for it; true when it
// took the whole job and ended with status 0.
bool runFilter(const std::string& filter, const std::string& destination, std::string_view job) {
    // A name without its path would be looked for wherever we happen to be.
    if (filter.empty() || filter.front() != '/') return false;
    // A filter that goes away before it has read the job must show as a
    // printer fault, not kill us.
    std::signal(SIGPIPE, SIG_IGN);
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    // The screen owns the terminal: whatever the filter says would scribble
    // over it.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* const argv[] = {const_cast<char*>(filter.c_str()), const_cast<char*>(destination.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, filter.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[0]);
    bool sent = spawned == 0;
    while (sent && !job.empty()) {
        const ssize_t n = ::write(pipeEnds[1], job.data(), job.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            sent = false;
        else
            job.remove_prefix(static_cast<std::size_t>(n));
    }
    // The end of its input tells the filter the job is whole.
    ::close(pipeEnds[1]);
    if (spawned != 0) return false;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return sent && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool isPdfTarget(std::string_view target) { return target.starts_with(PdfPrefix); }

std::string pdfDestination(std::string_view target) {
    return std::string(isPdfTarget(target) ? target.substr(PdfPrefix.size()) : target);
}

PdfFilterPrinter::~PdfFilterPrinter() {
    try {
        endJob();
    } catch (const PrinterFault&) {
        // Nobody is left to tell; the job is lost as on a printer turned off.
    }
}

void PdfFilterPrinter::write(std::string_view bytes) {
    if (destination_.empty()) throw PrinterFault("no PDF file named");
    if (job_.size() + bytes.size() > MaxPdfJobBytes) {
        job_.clear();
        throw PrinterFault("the print job is too large for a PDF");
    }
    job_.append(bytes);
}

void PdfFilterPrinter::endJob() {
    if (job_.empty()) return;
    const std::string job = std::move(job_);
    job_.clear();
    if (!runFilter(filter_, destination_, job)) throw PrinterFault("printer not on line: " + filter_);
}

}  // namespace quorbit
