/*
 * Runs each web request on a background thread and hands its outcome back as a closure that calls
 * the caller's function. An address is first sorted into a route, and a refused one fails before
 * curl is given anything to connect to. The transfer then runs in a loop that a stop request can
 * wake, while the reply gathers in a buffer with a fixed limit. Every kind of failure ends as
 * `isError` with an empty response.
 */
#include "platform/http.h"

#include "platform/c_handle.h"

#include <arpa/inet.h>
#include <curl/curl.h>

namespace duskhold::platform {

namespace {

constexpr long connectTimeoutSeconds = 10;
constexpr int longestWaitMs = 1000;

enum class Route { Refused, Secure, Loopback };

std::string partOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const CHandle<char, curl_free> owned(text);
    return text ? text : "";
}

bool isLoopback(const std::string& host) {
    in_addr ip{};
    return host == "localhost" || host == "[::1]" ||
           (inet_pton(AF_INET, host.c_str(), &ip) == 1 && ntohl(ip.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET);
}

/// Uses the parser that will make the request, so that no address can mean one host here and another there.
Route routeOf(const std::string& address) {
    const CHandle<CURLU, curl_url_cleanup> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
        return Route::Refused;
    const std::string scheme = partOf(url.get(), CURLUPART_SCHEME);
    if ((scheme == "http" || scheme == "https") && isLoopback(partOf(url.get(), CURLUPART_HOST)))
        return Route::Loopback;
    return scheme == "https" ? Route::Secure : Route::Refused;
}

struct Reply {
    std::size_t maxBytes = 0;
    std::string bytes;

    /// Taking less than was offered ends the transfer with an error.
    static std::size_t receive(char* data, std::size_t, std::size_t count, void* self) {
        auto& reply = *static_cast<Reply*>(self);
        // The buffer never exceeds `maxBytes`, so the subtraction cannot wrap. With a limit of
        // 65536 and 65000 bytes held, a piece of 536 is taken and one of 537 ends the transfer.
        if (count > reply.maxBytes - reply.bytes.size())
            return 0;
        reply.bytes.append(data, count);
        return count;
    }
};

/// The blocking call cannot be interrupted; a multi handle can be woken the moment the game wants to exit.
bool transfer(CURL* easy, std::stop_token stop) {
    const CHandle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK)
        return false;
    // Declared after `multi`, so it is destroyed first, and its destructor waits for a callback
    // that is still running: the wake-up never reaches a freed handle.
    const std::stop_callback wakeOnStop(stop, [&] { curl_multi_wakeup(multi.get()); });

    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, longestWaitMs, nullptr);

    int queued = 0;
    // There is no message when the loop was left before the transfer ended, and that counts as
    // failure. The result must be read before the handle is removed, which invalidates the
    // message.
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
    const bool succeeded = outcome && outcome->data.result == CURLE_OK;
    if (stop.stop_requested())
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // Or removal would wait for a name look-up.
    curl_multi_remove_handle(multi.get(), easy);
    return succeeded;
}

HttpResponse perform(const HttpRequest& request, std::stop_token stop) {
    static const bool libraryReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const Route route = routeOf(request.address);
    const CHandle<CURL, curl_easy_cleanup> handle(libraryReady ? curl_easy_init() : nullptr);
    if (!handle || route == Route::Refused)
        return {.isError = true};

    CHandle<curl_slist, curl_slist_free_all> headers;
    for (const std::string& line : request.headers)
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    Reply reply{.maxBytes = request.maxReplyBytes};

    CURL* easy = handle.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.address.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
    // Keeps curl from using signals for its timeouts, which would not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Reply::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
    if (route == Route::Loopback)
        curl_easy_setopt(easy, CURLOPT_PROXY, ""); // A proxy would carry the plain text off this machine.
    if (request.body) {
        // Curl keeps this pointer without copying, so `request` must outlive the transfer. The
        // explicit size lets the body hold zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
    }

    if (!transfer(easy, stop))
        return {.isError = true};
    return {.response = std::move(reply.bytes)};
}

} // namespace

void Http::send(HttpRequest request, std::function<void(HttpResponse)> onDone) {
    // The outer function does the blocking work; the one it returns only delivers the response,
    // when `poll` runs it.
    background_.run([request = std::move(request), onDone = std::move(onDone)](std::stop_token stop) {
        return [response = perform(request, stop), onDone]() mutable { onDone(std::move(response)); };
    });
}

bool isSafeAddress(const std::string& address) {
    return routeOf(address) != Route::Refused;
}

} // namespace duskhold::platform
