/*
 * Fetches a list of addresses side by side on one thread with libcurl's multi interface. get()
 * keeps a Transfer and a Download for each address, starts requests up to the limit and refills
 * the free places as others finish. libcurl hands the body bytes to received(), which appends them
 * to the Download and enforces the size limit. One failed request becomes text in its own Download
 * and does not stop the others, while failing to set up libcurl itself throws.
 */
#include "platform/net/curl_network.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace quorbit {
namespace {

// The state of one request, reached by libcurl through a raw pointer, so it must stay at its
// address while the request runs. A handle that is not null marks a request still to be cleaned
// up.
struct Transfer {
    CURL* handle = nullptr;
    std::size_t index = 0;
    std::size_t mostBytes = 0;
    bool tooLarge = false;
    Download* download = nullptr;
};

std::size_t received(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so the body never exceeds the limit: with 1048576 allowed and
    // 1040000 held, a piece of 16384 would make 1056384 and is refused whole.
    if (transfer.download->body.size() + bytes > transfer.mostBytes) {
        transfer.tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    transfer.download->body.append(data, bytes);
    return bytes;
}

void configure(Transfer& transfer, const std::string& url, const DownloadLimits& limits) {
    CURL* h = transfer.handle;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, limits.mostRedirects);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, limits.totalSeconds);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // Stops an answer early when its announced length is too large; received() covers those that
    // announce none.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.mostBytes));
    curl_easy_setopt(h, CURLOPT_USERAGENT, "quorbit-tools/" QUORBIT_VERSION);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, received);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
}

std::string failureOf(const Transfer& transfer, CURLcode code, const DownloadLimits& limits) {
    // tooLarge is looked at first because a refused piece reaches here as a plain write error,
    // which would not tell the reason.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return "the answer is larger than " + std::to_string(limits.mostBytes) + " bytes";
    if (code == CURLE_OPERATION_TIMEDOUT) return "no answer within the time allowed";
    if (code == CURLE_TOO_MANY_REDIRECTS) return "too many redirects";
    return curl_easy_strerror(code);
}

}  // namespace

CurlNetwork::CurlNetwork() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl cannot start");
}

CurlNetwork::~CurlNetwork() { curl_global_cleanup(); }

std::vector<Download> CurlNetwork::get(const std::vector<std::string>& urls, const DownloadLimits& limits) {
    // Both vectors get their full size now and never grow, since libcurl and the transfers hold
    // pointers to their elements. Results land at the index of their address, whatever order they
    // finish in.
    std::vector<Download> downloads(urls.size());
    std::vector<Transfer> transfers(urls.size());
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi) throw std::runtime_error("libcurl cannot start");
    curl_multi_setopt(multi.get(), CURLMOPT_MAX_TOTAL_CONNECTIONS, static_cast<long>(limits.mostAtOnce));

    std::size_t next = 0;
    int running = 0;
    // Fills the free places in the order of the addresses: with six addresses and four at once,
    // the fifth starts when one of the first four ends.
    const auto start = [&] {
        while (next < urls.size() && running < limits.mostAtOnce) {
            Transfer& transfer = transfers[next];
            transfer = {curl_easy_init(), next, limits.mostBytes, false, &downloads[next]};
            if (!transfer.handle) {
                // Such a request is not counted as running, and its null handle makes the last
                // loop pass over it.
                downloads[next++].failure = "libcurl cannot start a request";
                continue;
            }
            configure(transfer, urls[next], limits);
            // Lets the completion message, which names only the libcurl handle, lead back to its
            // Transfer.
            curl_easy_setopt(transfer.handle, CURLOPT_PRIVATE, &transfer);
            curl_multi_add_handle(multi.get(), transfer.handle);
            ++next;
            ++running;
        }
    };
    start();
    while (running > 0) {
        int stillRunning = 0;
        // Leaves the unfinished requests to the loop at the end, which releases them and records
        // the failure.
        if (curl_multi_perform(multi.get(), &stillRunning) != CURLM_OK) break;
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            Download& download = *transfer->download;
            if (message->data.result == CURLE_OK) {
                // An HTTP error such as 404 arrives here as well: the server answered, so failure
                // stays empty and the caller must look at the status.
                curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &download.status);
            } else {
                download.failure = failureOf(*transfer, message->data.result, limits);
                // Drops the part that had arrived, so a failed download is not taken for a short
                // answer.
                download.body.clear();
            }
            curl_multi_remove_handle(multi.get(), message->easy_handle);
            curl_easy_cleanup(message->easy_handle);
            transfer->handle = nullptr;
            --running;
        }
        start();
        // Sleeps until a transfer has something to do, 200 ms at most, instead of spinning.
        // Skipped once nothing runs.
        if (running > 0) curl_multi_poll(multi.get(), nullptr, 0, 200, nullptr);
    }
    for (Transfer& transfer : transfers)
        if (transfer.handle) {
            curl_multi_remove_handle(multi.get(), transfer.handle);
            curl_easy_cleanup(transfer.handle);
            transfer.download->failure = "the transfer was broken off";
        }
    return downloads;
}

}  // namespace quorbit
