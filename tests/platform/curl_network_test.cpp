/*
 * Fetches from a local HTTP server through CurlNetwork and checks each answer against the download
 * limits. One call of get takes all the addresses and returns one Download for each, in the same
 * order. A Download carries either a status and body or the text of its failure.
 */
#include <gtest/gtest.h>

#include "platform/net/curl_network.h"
#include "tests/support/local_http_server.h"

namespace quorbit::testing {
namespace {

TEST(CurlNetwork, EachAnswerOrItsFailureWithinTheLimits) {
    LocalHttpServer server({
        {"/good", {200, "Date,Close\n2024-01-31,12.5\n", "", 0}},
        {"/missing", {404, "no such ticker", "", 0}},
        {"/broken", {500, "oops", "", 0}},
        {"/slow", {200, "late", "", 3000}},
        {"/huge", {200, std::string(10 * 1024 * 1024, 'x'), "", 0}},
        {"/garbage", {200, std::string("\x00\xFF\x1B[2J\x07", 6), "", 0}},
        {"/loop", {302, "", "/loop", 0}},
        {"/moved", {301, "", "/good", 0}},
    });
    DownloadLimits limits;
    // Each limit is crossed by one route: /slow takes 3000 ms against 1 second, /huge sends 10 MiB
    // against 1 MiB, and /loop leads to itself past 3 redirects. /moved needs a single redirect
    // and gets through.
    limits.connectSeconds = 2;
    limits.totalSeconds = 1;
    limits.mostBytes = 1024 * 1024;
    limits.mostRedirects = 3;
    // A 404 or 500 is still an answer, with its body and no failure. A download that was broken
    // off has status 0 and an empty body, so no partial data is passed on.
    const struct {
        const char* path;
        long status;
        const char* body;
        const char* failure;
    } cases[] = {
        {"/good", 200, "Date,Close\n2024-01-31,12.5\n", ""},
        {"/missing", 404, "no such ticker", ""},
        {"/broken", 500, "oops", ""},
        {"/slow", 0, "", "no answer within the time allowed"},
        {"/huge", 0, "", "the answer is larger than 1048576 bytes"},
        {"/loop", 0, "", "too many redirects"},
        {"/moved", 200, "Date,Close\n2024-01-31,12.5\n", ""},
    };
    std::vector<std::string> urls;
    for (const auto& c : cases) urls.push_back(server.base() + c.path);
    // The seven cases take places 0 to 6, this address 7 and the next one 8. The checks below use
    // these numbers, so a new case shifts them.
    urls.push_back(server.base() + "/garbage");
    urls.push_back("file:///etc/passwd");
    CurlNetwork network;
    const std::vector<Download> downloads = network.get(urls, limits);
    // The sizes must agree before the results are indexed.
    ASSERT_EQ(downloads.size(), urls.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(downloads[i].status, cases[i].status) << cases[i].path;
        EXPECT_EQ(downloads[i].body, cases[i].body) << cases[i].path;
        EXPECT_EQ(downloads[i].failure, cases[i].failure) << cases[i].path;
    }
    EXPECT_EQ(downloads[7].body, std::string("\x00\xFF\x1B[2J\x07", 6)) << "bytes come back as bytes";
    EXPECT_FALSE(downloads[8].failure.empty()) << "only http and https are spoken";
    EXPECT_LE(server.mostAtOnce(), limits.mostAtOnce);
}

TEST(CurlNetwork, NoMoreRequestsAtATimeThanAllowed) {
    std::map<std::string, HttpRoute> routes;
    std::vector<std::string> urls;
    for (int i = 0; i < 6; ++i) {
        // The delay of 150 ms keeps requests open long enough to overlap, and the differing bodies
        // show that answers keep the order of the addresses.
        routes["/t" + std::to_string(i)] = {200, std::to_string(i), "", 150};
        urls.push_back("/t" + std::to_string(i));
    }
    LocalHttpServer server(routes);
    for (std::string& url : urls) url = server.base() + url;
    DownloadLimits limits;
    limits.mostAtOnce = 2;
    const std::vector<Download> downloads = CurlNetwork().get(urls, limits);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(downloads[static_cast<std::size_t>(i)].body, std::to_string(i));
    // Never more than allowed; fewer only when the machine is too busy for
    // the two to overlap.
    EXPECT_LE(server.mostAtOnce(), 2);
    EXPECT_GE(server.mostAtOnce(), 1);
}

}  // namespace
}  // namespace quorbit::testing
