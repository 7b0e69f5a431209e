#pragma once
#include <string>
#include <string_view>

#include "platform/printer.h"

namespace quorbit {

// A printer for tests: keeps the bytes; the fault switch makes every write
// from then on fail, at once or from the n-th write on (counted from 1).
class MemoryPrinter final : public Printer {
public:
    void write(std::string_view bytes) override;
    void endJob() override;
    void setFault(bool fault) { fault_ = fault; }
    void failFromWrite(long n) { failFrom_ = writes_ + n; }
    long writes() const { return writes_; }
    const std::string& bytes() const { return bytes_; }
    int jobsEnded() const { return jobsEnded_; }

private:
    std::string bytes_;
    int jobsEnded_ = 0;
    bool fault_ = false;
    long writes_ = 0;
    long failFrom_ = 0;
};

}  // namespace quorbit
