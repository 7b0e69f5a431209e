#pragma once
#include "platform/network.h"

namespace quorbit {

// The network through libcurl, in a library of its own so that only the
// supplementary program links it. TLS certificates and host names are
// verified, only http and https are spoken (redirects included), and the
// limits hold for every request.
class CurlNetwork final : public Network {
public:
    CurlNetwork();
    ~CurlNetwork() override;
    CurlNetwork(const CurlNetwork&) = delete;
    CurlNetwork& operator=(const CurlNetwork&) = delete;

    std::vector<Download> get(const std::vector<std::string>& urls, const DownloadLimits& limits) override;
};

}  // namespace quorbit
