#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quorbit::testing {

// What the server answers for one path.
struct HttpRoute {
    int status = 200;
    std::string body;
    std::string location;  // a redirect's target
    int delayMilliseconds = 0;
};

// A small HTTP/1.0 server on 127.0.0.1 and a port the system picks, for the
// tests of downloads: it answers each path from its table (404 for others),
// one thread per connection, and stops by itself after a number of requests
// or seconds, whichever comes first, or when it goes out of scope.
class LocalHttpServer {
public:
    LocalHttpServer(std::map<std::string, HttpRoute> routes, int mostRequests = 64, int mostSeconds = 30);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // "http://127.0.0.1:PORT"
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<std::string> paths() const;  // as requested, in order
    int mostAtOnce() const { return mostAtOnce_; }

private:
    void serve(int mostRequests, int mostSeconds);
    void answer(int connection);

    std::map<std::string, HttpRoute> routes_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> open_{0};
    int mostAtOnce_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> paths_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

}  // namespace quorbit::testing
