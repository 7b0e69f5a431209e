#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/network.h"

namespace quorbit {

// The network of the unit tests: each address answers what the test set for
// it (an unknown one "could not connect"), and every request is recorded.
class ScriptedNetwork final : public Network {
public:
    void answer(const std::string& url, Download download) { answers_[url] = std::move(download); }
    std::vector<Download> get(const std::vector<std::string>& urls, const DownloadLimits& limits) override;

    std::vector<std::string> requested;
    DownloadLimits lastLimits;

private:
    std::map<std::string, Download> answers_;
};

}  // namespace quorbit
