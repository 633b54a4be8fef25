/*
 * Runs the HTTP client against servers on loopback, some well behaved and some not. Requests
 * proceed on their own while the test thread plays the server, and a reply reaches the callback
 * only through poll, which settle or the test itself must bring about. RudeServer blocks until a
 * client connects, so send has to come before its methods.
 */
#include "platform/http.h"

#include "support/web_server.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <semaphore>
#include <unistd.h>

namespace duskhold::platform {
namespace {

using namespace std::chrono_literals;

/// A port that accepts one connection and then misbehaves.
class RudeServer {
public:
    RudeServer() {
        // No port is given, so the system picks a free one, and getsockname below reads it back
        // for the address.
        sockaddr_in local{.sin_family = AF_INET, .sin_addr{htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof local;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&local), length), 0);
        listen(listener_, 1);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&local), &length);
        address = "http://127.0.0.1:" + std::to_string(ntohs(local.sin_port));
    }
    ~RudeServer() {
        // Still -1 if nobody was accepted or after reset, and closing that merely fails.
        close(client_);
        close(listener_);
    }

    // Returns once the request has begun to arrive, and then leaves it unanswered.
    void hang() {
        client_ = accept(listener_, nullptr, nullptr);
        char request[1024];
        recv(client_, request, sizeof request, 0);
    }

    /// Waits until the client has closed its end, which it does only once it has given up on the request.
    bool clientHangsUp() const {
        char rest;
        // recv gives 0 when the other end has closed in good order.
        return recv(client_, &rest, 1, 0) == 0;
    }

    void sayAndLeave(std::string_view bytes) {
        hang();
        // The client may have gone already, and without the flag the signal would end the whole
        // test run.
        send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        shutdown(client_, SHUT_RDWR);
    }

    void reset() {
        hang();
        // Lingering for zero seconds makes close send a reset instead of a normal end.
        const linger abrupt{.l_onoff = 1, .l_linger = 0};
        setsockopt(client_, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        // Forgets the descriptor, so the destructor cannot close a number that has since been
        // given to something else.
        close(std::exchange(client_, -1));
    }

    std::string address;

private:
    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int client_ = -1;
};

struct HttpTest : testing::Test {
    // Declared before http and so destroyed after it, since the wake-up callback uses it.
    std::counting_semaphore<> woken{0};
    std::optional<Http> http{std::in_place, [this] { woken.release(); }};
    std::optional<HttpResponse> reply;

    void send(HttpRequest request) {
        reply.reset();
        http->send(std::move(request), [this](HttpResponse response) { reply = std::move(response); });
    }

    bool failed() {
        settle(*http);
        // Throws if no reply came at all, so silence cannot pass for success.
        return reply.value().isError;
    }
};

TEST_F(HttpTest, WakesTheEventThreadAndDeliversOnlyWhenPolled) {
    WebServer server;
    server.answer("/form", "thanks");
    send({.address = server.address() + "/form", .body = "a=1"});

    ASSERT_TRUE(woken.try_acquire_for(20s));
    // The reply has arrived but waits inside until poll hands it over.
    EXPECT_FALSE(reply);
    EXPECT_FALSE(http->idle());
    http->poll();
    EXPECT_EQ(reply.value().response, "thanks");
    EXPECT_TRUE(http->idle());
}

TEST_F(HttpTest, AReplyPastTheCapFails) {
    WebServer server;
    server.answer("/", std::string(1000, 'x'));
    // The cap is inclusive: 1000 bytes pass at 1000 and fail at 999.
    send({.address = server.address(), .maxReplyBytes = 1000});
    EXPECT_FALSE(failed());
    send({.address = server.address(), .maxReplyBytes = 999});
    EXPECT_TRUE(failed());
}

TEST_F(HttpTest, AServerThatHangsResetsOrTalksRubbishIsAnError) {
    // The first entry does nothing: the system completes the connection, and no answer follows.
    // The last promises nine bytes and sends one.
    const std::pair<const char*, void (*)(RudeServer&)> manners[]{
        {"hangs", [](RudeServer&) {}},
        {"resets", [](RudeServer& server) { server.reset(); }},
        {"rubbish", [](RudeServer& server) { server.sayAndLeave("\x16\x03\xff rubbish\r\n\r\n"); }},
        {"cut short", [](RudeServer& server) { server.sayAndLeave("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nA"); }},
    };
    for (const auto& [name, misbehave] : manners) {
        RudeServer server;
        // Only the hanging server needs a short timeout. The others get ten seconds, so that their
        // own misbehaviour is what ends the request.
        send({.address = server.address, .timeout = name == manners[0].first ? 100ms : 10'000ms});
        misbehave(server);
        EXPECT_TRUE(failed()) << name;
    }
}

/// Runs `step`, and ends the whole run with a failure when it has not returned within a minute: a step that waits for
/// a hung server would otherwise hold the suite until the request's own timeout. Each step takes milliseconds, so the
/// bound holds on the busiest machine.
void mustNotWait(const char* what, const std::function<void()>& step) {
    auto finished = std::async(std::launch::async, step);
    if (finished.wait_for(1min) == std::future_status::ready)
        return;
    ADD_FAILURE() << what << " waited for the hung server";
    // _Exit does not flush, so the failure message would be lost without this.
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE); // the step never returns, and its thread cannot be joined
}

TEST_F(HttpTest, AServerThatHangsHoldsUpNeitherAFrameNorTheExit) {
    RudeServer server;
    // So long that the timeout cannot be what lets the steps below return.
    send({.address = server.address, .timeout = 24h});
    server.hang();

    mustNotWait("A frame", [&] { http->poll(); });
    EXPECT_FALSE(reply);
    // Destroying the client must drop the open request, close its connection and never call back.
    mustNotWait("The exit", [&] { http.reset(); });
    EXPECT_TRUE(server.clientHangsUp());
    EXPECT_FALSE(reply);
}

TEST_F(HttpTest, AServerWhoseCertificateNobodyVouchesForIsToldNothing) {
    const WebServer impostor(WebServer::Scheme::Https);
    send({.address = impostor.address(), .body = "DID=private"});
    EXPECT_TRUE(failed());
    EXPECT_TRUE(impostor.requests().empty());
    // Shows that the server does answer a client that trusts it, so the empty list above is due to
    // the refusal.
    EXPECT_TRUE(impostor.answersATrustingClient());
}

TEST_F(HttpTest, ARedirectIsNotFollowed) {
    const WebServer elsewhere;
    RudeServer server;
    send({.address = server.address, .body = "DID=private"});
    // Status 307 keeps method and body, so following it would pass the private text on. The
    // redirect itself counts as an ordinary reply.
    server.sayAndLeave("HTTP/1.1 307 Moved\r\nContent-Length: 0\r\nLocation: " + elsewhere.address() + "\r\n\r\n");
    EXPECT_FALSE(failed());
    EXPECT_TRUE(elsewhere.requests().empty());
}

TEST_F(HttpTest, PlainTextGoesOnlyToThisMachine) {
    for (const char* address : {"https://a.example/z/", "http://127.0.0.1:80/", "http://localhost/", "http://[::1]/"})
        EXPECT_TRUE(isSafeAddress(address)) << address;
    // Two of these only look local: one is a longer host name that begins with the digits, the
    // other has them as a user name before the "@".
    for (const char* address : {"", "a.example", "http://a.example/", "http://127.0.0.1.a.example/",
                                "http://127.0.0.1@a.example/", "ftp://127.0.0.1/", "file:///proc/version"}) {
        EXPECT_FALSE(isSafeAddress(address)) << address;
        // send must refuse such an address by itself, and report it as a failed reply.
        send({.address = address});
        EXPECT_TRUE(failed()) << address;
    }
}

} // namespace
} // namespace duskhold::platform
