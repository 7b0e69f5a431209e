#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/pdf/pdf_job.h"

namespace quorbit::testing {

// The power going off while a PDF job is written: nothing catches it.
class PdfPowerCut : public std::runtime_error {
public:
    PdfPowerCut() : std::runtime_error("power cut") {}
};

// The host's files with every operation of a job counted as a step: the
// n-th one can fail with a printer fault (once, or it and all after it), or
// the power can go at it. After a power cut, powerLoss() leaves the disk as
// a restart finds it: what was written to the work file since its last
// flush is gone, and so is a new name the directory was not synced for.
class SteppedPdfFiles final : public PdfFiles {
public:
    void failAt(long step, bool forGood) {
        failAt_ = step;
        forGood_ = forGood;
    }
    void cutPowerAt(long step) { cutAt_ = step; }
    bool faultHappened() const { return faulted_; }
    bool powerCut() const { return cut_; }
    long steps() const { return steps_; }

    void powerLoss() {
        namespace fs = std::filesystem;
        if (work_.empty()) return;
        const std::string where = named_.empty() ? work_ : named_;
        if (fs::exists(where) && !flushed_) fs::resize_file(where, 0);
        if (!named_.empty() && !synced_) fs::rename(named_, work_);
    }

    std::string createWork(const std::string& directory, const std::string& stem) override {
        step();
        work_ = host_.createWork(directory, stem);
        return work_;
    }
    void write(std::string_view bytes) override {
        step();
        host_.write(bytes);
    }
    void flush() override {
        step();
        host_.flush();
        flushed_ = true;
    }
    void close() override {
        step();
        host_.close();
    }
    bool claim(const std::string& from, const std::string& name) override {
        step();
        const bool claimed = host_.claim(from, name);
        if (claimed) named_ = name;
        return claimed;
    }
    void syncDirectory(const std::string& directory) override {
        step();
        host_.syncDirectory(directory);
        synced_ = true;
    }
    void discard(const std::string& path) noexcept override {
        // With the power off nothing more reaches the disk.
        if (!cut_) host_.discard(path);
    }

private:
    void step() {
        ++steps_;
        if (cut_ || (cutAt_ != 0 && steps_ >= cutAt_)) {
            cut_ = true;
            throw PdfPowerCut();
        }
        if (steps_ == failAt_ || (forGood_ && failAt_ != 0 && steps_ > failAt_)) {
            faulted_ = true;
            throw PrinterFault("injected fault at step " + std::to_string(steps_));
        }
    }

    HostPdfFiles host_;
    long steps_ = 0, failAt_ = 0, cutAt_ = 0;
    bool forGood_ = false, faulted_ = false, cut_ = false;
    std::string work_, named_;
    bool flushed_ = false, synced_ = false;
};

}  // namespace quorbit::testing
