#include "support/web_server.h"

#include "platform/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace duskhold {

using namespace std::chrono_literals;

struct WebServer::State {
    std::mutex mutex;
    std::map<std::string, std::string> answers;
    std::vector<Request> requests;
    httplib::Server server;
    int port = 0;
    std::jthread thread;
};

WebServer::WebServer() : state_(std::make_unique<State>()) {
    const auto handle = [&state = *state_](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(state.mutex);
        state.requests.push_back(
            {request.method, request.path, request.body, {request.headers.begin(), request.headers.end()}});
        if (state.answers.contains(request.path))
            response.set_content(state.answers[request.path], "application/octet-stream");
        else
            response.status = 404;
    };
    state_->server.Get(".*", handle).Post(".*", handle);
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    state_->thread = std::jthread([this] { state_->server.listen_after_bind(); });
    // A stop that came before the listening began would be lost.
    while (state_->port > 0 && !state_->server.is_running())
        std::this_thread::yield();
}

WebServer::~WebServer() {
    state_->server.stop();
    state_->thread.join();
}

std::string WebServer::address() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}

void WebServer::answer(const std::string& path, const std::string& body) {
    const std::lock_guard lock(state_->mutex);
    state_->answers[path] = body;
}

std::vector<WebServer::Request> WebServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

void settle(platform::Http& http) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    for (http.poll(); !http.idle(); http.poll()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "A request never finished.";
        std::this_thread::sleep_for(1ms);
    }
}

} // namespace duskhold
