#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace duskhold {

namespace platform {
class Http;
}

/// A real web server on loopback that records what it is asked and answers from a table.
class WebServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        std::map<std::string, std::string> headers;
    };

    /// `Https` presents a certificate that is right for the address, but that nobody else has signed.
    enum class Scheme { Http, Https };

    explicit WebServer(Scheme scheme = Scheme::Http);
    ~WebServer();

    /// Such as "http://127.0.0.1:port".
    std::string address() const;

    /// A path without an answer gets an empty 404.
    void answer(const std::string& path, const std::string& body);

    std::vector<Request> requests() const;

    /// Whether a client that checks no certificate gets a reply.
    bool answersATrustingClient() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Delivers replies until nothing is in flight. Fails the test if that takes too long.
void settle(platform::Http& http);

} // namespace duskhold
