/*
 * Answers HTTP requests on the loopback address from a table of prepared routes. The constructor
 * binds and listens before it starts the accepting thread, so the port is known once it returns.
 * serve() hands each connection to a thread running answer(), which records the path, waits out
 * the route's delay and sends the reply. The destructor sets the stop flag that these threads look
 * at, then joins them.
 */
#include "tests/support/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace quorbit::testing {

LocalHttpServer::LocalHttpServer(std::map<std::string, HttpRoute> routes, int mostRequests, int mostSeconds)
    : routes_(std::move(routes)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname() below reads back which one it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the test server cannot listen on 127.0.0.1");
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this, mostRequests, mostSeconds] { serve(mostRequests, mostSeconds); });
}

LocalHttpServer::~LocalHttpServer() {
    stopping_ = true;
    // The acceptor goes first because it alone adds to workers_; once it has ended, the list can
    // be walked without a lock.
    acceptor_.join();
    for (std::thread& worker : workers_) worker.join();
    ::close(listener_);
}

std::vector<std::string> LocalHttpServer::paths() const {
    const std::lock_guard lock(mutex_);
    return paths_;
}

void LocalHttpServer::serve(int mostRequests, int mostSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(mostSeconds);
    for (int served = 0;
         served < mostRequests && !stopping_ && std::chrono::steady_clock::now() < deadline;) {
        pollfd waiting{listener_, POLLIN, 0};
        // Waits at most 50 ms, so that the stop flag and the deadline are looked at again even
        // when no client comes.
        if (::poll(&waiting, 1, 50) <= 0) continue;
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        ++served;
        workers_.emplace_back([this, connection] { answer(connection); });
    }
}

void LocalHttpServer::answer(int connection) {
    // The count includes this request: with one already open, now is 2. The lock below keeps the
    // comparison and the store together.
    const int now = ++open_;
    {
        const std::lock_guard lock(mutex_);
        if (now > mostAtOnce_) mostAtOnce_ = now;
    }
    std::string request;
    char buffer[2048];
    // The blank line ends the headers. Two seconds of silence, a closed connection or 16384 bytes
    // also end the reading, and what has come is used.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, 2000) <= 0) break;
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    // "GET /a HTTP/1.0" gives start 4 and the path "/a". Without a blank, npos + 1 wraps to 0 and
    // the path stays empty.
    const std::size_t start = request.find(' ') + 1;
    const std::string path = start > 0 ? request.substr(start, request.find(' ', start) - start) : "";
    {
        const std::lock_guard lock(mutex_);
        paths_.push_back(path);
    }
    const auto found = routes_.find(path);
    const HttpRoute route = found != routes_.end() ? found->second : HttpRoute{404, "not here\n", "", 0};
    // A slow answer waits in short steps, so that the end of the test is not held up.
    for (int waited = 0; waited < route.delayMilliseconds && !stopping_; waited += 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::string head = "HTTP/1.0 " + std::to_string(route.status) + " X\r\nContent-Type: text/plain\r\n";
    if (!route.location.empty()) head += "Location: " + route.location + "\r\n";
    head += "Content-Length: " + std::to_string(route.body.size()) + "\r\nConnection: close\r\n\r\n";
    const std::string whole = head + route.body;
    // The request counts as answered before the answer goes out: once the
    // client has read it, it may start its next request before this thread
    // has closed the connection, and that one must not count as a third.
    --open_;
    // send() may take only part of the bytes. MSG_NOSIGNAL turns a connection closed by the client
    // into an error return instead of a signal that ends the process.
    for (std::size_t sent = 0; sent < whole.size();) {
        const ssize_t wrote = ::send(connection, whole.data() + sent, whole.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) break;
        sent += static_cast<std::size_t>(wrote);
    }
    ::close(connection);
}

}  // namespace quorbit::testing
