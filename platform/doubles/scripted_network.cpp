/*
 * Answers each address from a prepared table, keeping order and repeats, so results match urls by
 * index.
 */
#include "platform/doubles/scripted_network.h"

namespace quorbit {

std::vector<Download> ScriptedNetwork::get(const std::vector<std::string>& urls,
                                           const DownloadLimits& limits) {
    // Overwritten on each call, whereas requested grows across calls.
    lastLimits = limits;
    std::vector<Download> downloads;
    for (const std::string& url : urls) {
        requested.push_back(url);
        const auto found = answers_.find(url);
        downloads.push_back(found != answers_.end() ? found->second : Download{0, {}, "could not connect"});
    }
    return downloads;
}

}  // namespace quorbit
