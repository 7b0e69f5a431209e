#include "platform/printer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/errors.h"

namespace quorbit {

DevicePrinter::~DevicePrinter() { closeDevice(); }

bool DevicePrinter::closeDevice() {
    if (stream_ == nullptr) return true;
    std::FILE* stream = stream_;
    stream_ = nullptr;
    if (!pipe_) return std::fclose(stream) == 0;
    const int status = ::pclose(stream);
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void DevicePrinter::endJob() {
    if (!closeDevice()) throw PrinterFault("the print command failed");
}

void DevicePrinter::openDevice() {
    // A printer command (or the reader of a named pipe) that goes away must
    // show as a printer fault, not kill us.
    std::signal(SIGPIPE, SIG_IGN);
    if (!target_.empty() && target_.front() == '|') {
        // The screen owns the terminal: whatever the command says of itself
        // ("request accepted", warnings) would scribble over it.
        const std::string command = "exec >/dev/null 2>&1\n" + target_.substr(1);
        stream_ = ::popen(command.c_str(), "we");
        pipe_ = true;
    } else {
        const int fd = ::open(target_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        stream_ = fd < 0 ? nullptr : ::fdopen(fd, "a");
        if (stream_ == nullptr && fd >= 0) ::close(fd);
    }
    if (stream_ == nullptr) throw PrinterFault("cannot open the printer " + target_);
}

void DevicePrinter::write(std::string_view bytes) {
    if (stream_ == nullptr) openDevice();
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size() || std::fflush(stream_) != 0) {
        // Start afresh at the next write: the device may come back on line.
        closeDevice();
        throw PrinterFault("printer not on line");
    }
}

}  // namespace quorbit
