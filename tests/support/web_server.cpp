/*
 * Serves prepared answers over HTTP or HTTPS on the local machine and records what was asked. The
 * handler runs on the server's threads while the test sets answers and reads requests, so one
 * mutex guards both. The constructor waits until the server listens, unless no port could be
 * bound, and the destructor stops the server before joining its thread.
 */
#include "support/web_server.h"

#include "platform/c_handle.h"
#include "platform/http.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/x509v3.h>

namespace duskhold {

using namespace std::chrono_literals;

namespace {

constexpr const char* host = "127.0.0.1";

std::unique_ptr<httplib::Server> selfSignedServer() {
    using platform::CHandle;
    const CHandle<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const CHandle<X509, X509_free> certificate(X509_new());
    // Clients that connect to an IP address look for it among the alternative names, so the common
    // name alone would not do for one that verifies.
    const CHandle<X509_EXTENSION, X509_EXTENSION_free> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, (std::string("IP:") + host).c_str()));

    X509* draft = certificate.get();
    X509_NAME* name = X509_get_subject_name(draft);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
    // Issuer and subject are the same name, and the key below signs its own certificate.
    X509_set_issuer_name(draft, name);
    X509_set_version(draft, X509_VERSION_3);
    X509_add_ext(draft, address.get(), -1);
    // Valid from an hour ago to an hour ahead, so a server that lives longer than that would
    // present an expired certificate.
    X509_gmtime_adj(X509_getm_notBefore(draft), -3600);
    X509_gmtime_adj(X509_getm_notAfter(draft), 3600);
    X509_set_pubkey(draft, key.get());
    // The signature covers the fields set above, so it has to come last.
    X509_sign(draft, key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(draft, key.get());
}

} // namespace

struct WebServer::State {
    std::mutex mutex;
    std::map<std::string, std::string> answers;
    std::vector<Request> requests;
    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::jthread thread;
};

WebServer::WebServer(Scheme scheme) : state_(std::make_unique<State>()) {
    const auto handle = [&state = *state_](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(state.mutex);
        // Recorded before an answer is looked up, so requests that end in a 404 are listed too.
        state.requests.push_back(
            {request.method, request.path, request.body, {request.headers.begin(), request.headers.end()}});
        if (state.answers.contains(request.path))
            response.set_content(state.answers[request.path], "application/octet-stream");
        else
            response.status = 404;
    };
    const bool isSecure = scheme == Scheme::Https;
    state_->server = isSecure ? selfSignedServer() : std::make_unique<httplib::Server>();
    state_->server->Get(".*", handle).Post(".*", handle);
    // The system picks a free port, so the address is known only after binding.
    const int port = state_->server->bind_to_any_port(host);
    state_->address = fmt::format("{}://{}:{}", isSecure ? "https" : "http", host, port);
    state_->thread = std::jthread([this] { state_->server->listen_after_bind(); });
    // A stop that came before the listening began would be lost.
    while (port > 0 && !state_->server->is_running())
        std::this_thread::yield();
}

WebServer::~WebServer() {
    state_->server->stop();
    state_->thread.join();
}

std::string WebServer::address() const {
    return state_->address;
}

void WebServer::answer(const std::string& path, const std::string& body) {
    const std::lock_guard lock(state_->mutex);
    state_->answers[path] = body;
}

std::vector<WebServer::Request> WebServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    // The copy is made under the lock, so the caller can read it while more requests arrive.
    return state_->requests;
}

bool WebServer::answersATrustingClient() const {
    httplib::Client client(address());
    // No authority vouches for the certificate, so verification is off here. Any response counts
    // as an answer, even a 404, and this request joins the recorded ones.
    client.enable_server_certificate_verification(false);
    return static_cast<bool>(client.Get("/"));
}

void settle(platform::Http& http) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // Requests move on only while polled here, for at most 20 seconds. The assertion leaves just
    // this function, so a caller that must not go on has to check for the failure itself.
    for (http.poll(); !http.idle(); http.poll()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "A request never finished.";
        std::this_thread::sleep_for(1ms);
    }
}

} // namespace duskhold
