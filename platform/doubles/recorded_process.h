#pragma once
#include <string>

#include "platform/process.h"

namespace quorbit {

// For tests: remembers what was asked; a replacement ends the program like
// leaving does, with status 0, unless the program to start is said to be
// missing, when it fails as the real one does.
class RecordedProcess final : public Process {
public:
    [[noreturn]] void leave(int status) override;
    void replaceWith(const std::string& hostPath, const std::string& workingDirectory) override;

    bool left() const { return left_; }
    int status() const { return status_; }
    const std::string& replacement() const { return replacement_; }
    const std::string& workingDirectory() const { return workingDirectory_; }
    void setReplacementMissing(bool missing) { replacementMissing_ = missing; }

private:
    bool replacementMissing_ = false;
    bool left_ = false;
    int status_ = -1;
    std::string replacement_;
    std::string workingDirectory_;
};

}  // namespace quorbit
