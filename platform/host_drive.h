#pragma once
#include <string>
#include <vector>

#include "platform/drive.h"

namespace quorbit {

// The drive as a directory of the host: the drive root is a host directory
// and the DOS path "C:\FOLIO" is its sub-directory FOLIO. New files are made
// private to the user (0600) and new directories too (0700): they hold
// personal finances and passwords.
class HostDrive final : public Drive {
public:
    explicit HostDrive(std::string hostRoot);

    std::string currentDirectory() const override;
    void changeDirectory(std::string_view path) override;
    void makeDirectory(std::string_view name) override;
    void removeDirectory(std::string_view name) override;
    bool exists(std::string_view name) const override;
    std::uint64_t fileLength(std::string_view name) const override;
    bool isPlainFile(std::string_view name) const override;
    void deleteFile(std::string_view name) override;
    void deleteMatching(std::string_view pattern) override;
    void rename(std::string_view from, std::string_view to) override;
    void renameOver(std::string_view from, std::string_view to) override;
    void syncDirectory() override;
    void syncAll() override;
    std::unique_ptr<BlockFile> open(std::string_view name) override;
    std::unique_ptr<BlockFile> openIfPresent(std::string_view name) override;
    std::string hostPath(std::string_view name) const override;

    const std::string& hostRoot() const { return root_; }
    std::string currentHostDirectory() const { return hostDirectory(current_); }

private:
    std::string hostDirectory(const std::vector<std::string>& components) const;

    std::string root_;
    std::vector<std::string> current_;
};

}  // namespace quorbit
