#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace quorbit {

// The bounds of every download: how long to wait for a connection and for
// the whole answer, how many bytes an answer may have, how many redirects
// to follow, how many requests may run at a time.
struct DownloadLimits {
    long connectSeconds = 10;
    long totalSeconds = 30;
    std::size_t mostBytes = 1 << 20;
    long mostRedirects = 5;
    int mostAtOnce = 4;
};

// What one request brought: the HTTP status and the body, or why there is
// no answer ("timed out", "the answer is larger than 1048576 bytes", "too
// many redirects", the transport's own reason). Only bytes: nothing of an
// answer is ever run.
struct Download {
    long status = 0;
    std::string body;
    std::string failure;  // empty when the server answered
};

// The network as the program uses it: plain GET requests of http and https
// addresses, certificates verified.
class Network {
public:
    virtual ~Network() = default;
    // One download per address, in the order of the addresses.
    virtual std::vector<Download> get(const std::vector<std::string>& urls, const DownloadLimits& limits) = 0;
};

}  // namespace quorbit
