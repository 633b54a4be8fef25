#pragma once

#include "platform/background.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace duskhold::platform {

struct HttpRequest {
    /// HTTPS, or plain HTTP to this machine. Anything else fails without a connection being made.
    std::string address;

    /// Whole lines: "Accept-Language: en-US".
    std::vector<std::string> headers;

    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body;

    std::chrono::milliseconds timeout = std::chrono::seconds(30);

    /// A longer reply fails the request.
    std::size_t maxReplyBytes = 64 * 1024;
};

struct HttpResponse {
    /// No whole reply arrived. A reply counts whatever its status.
    bool isError = false;
    std::string response;
};

/// Web requests that never hold up the event thread, nor the exit. Certificates are verified and redirects are not
/// followed. The web and TLS libraries are set up by the first request, so a run without one does not pay for them.
class Http {
public:
    /// `wake` is called from another thread when there is something to poll.
    explicit Http(std::function<void()> wake) : background_(std::move(wake)) {}

    void send(HttpRequest request, std::function<void(HttpResponse)> onDone);

    /// Delivers the replies that have arrived. Call it on the event thread.
    void poll() { background_.poll(); }

    /// Nothing is in flight or waiting to be delivered.
    bool idle() const { return background_.idle(); }

    /// For slow work that follows a request, such as unpacking a download. It is polled with the requests.
    Background& background() { return background_; }

private:
    Background background_;
};

/// Whether Http would connect to the address at all.
bool isSafeAddress(const std::string& address);

} // namespace duskhold::platform
