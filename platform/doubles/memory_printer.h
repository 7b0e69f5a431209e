#pragma once
#include <string>
#include <string_view>

#include "platform/printer.h"

namespace quorbit {

// A printer for tests: keeps the bytes; the fault switch makes every write
// from then on fail.
class MemoryPrinter final : public Printer {
public:
    void write(std::string_view bytes) override;
    void endJob() override;
    void setFault(bool fault) { fault_ = fault; }
    const std::string& bytes() const { return bytes_; }
    int jobsEnded() const { return jobsEnded_; }

private:
    std::string bytes_;
    int jobsEnded_ = 0;
    bool fault_ = false;
};

}  // namespace quorbit
