#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace quorbit {

// The printer: a byte stream. A device that cannot be opened or written
// throws PrinterFault; bytes already sent stay sent.
class Printer {
public:
    virtual ~Printer() = default;
    virtual void write(std::string_view bytes) = 0;
    // The end of one print job (a report, a note pad): a device that works
    // job by job (a print command) gets the job now, and a command that
    // failed with it is a fault.
    virtual void endJob() {}
};

// The configured device: a file path (bytes appended) or "|command" (bytes
// piped to the command). The device is opened at the first write and kept
// open while the program runs.
class DevicePrinter final : public Printer {
public:
    explicit DevicePrinter(std::string target) : target_(std::move(target)) {}
    ~DevicePrinter() override;
    DevicePrinter(const DevicePrinter&) = delete;
    DevicePrinter& operator=(const DevicePrinter&) = delete;

    void write(std::string_view bytes) override;
    void endJob() override;

private:
    void openDevice();
    // Closes the device; false when a print command ended in failure.
    bool closeDevice();
    std::string target_;
    std::FILE* stream_ = nullptr;
    bool pipe_ = false;
};

}  // namespace quorbit
