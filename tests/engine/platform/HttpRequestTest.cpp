/*
 * Fetches from a small local server and checks the body, the errors for status, size, time and
 * protocol, and an abort. Fetch polls until the request is done and folds body or error into one
 * string.
 */
#include "engine/platform/HttpRequest.h"
#include "support/engine/LoopbackServer.h"

#include <gmock/gmock.h>

namespace Vantra
{
namespace
{

using testing::HasSubstr;

// The body, or the error behind an exclamation mark.
std::string Fetch(const std::string& address, HttpRequest::Limits limits = {})
{
    HttpRequest request(address, limits);
    while (!request.Poll())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The body follows the error, so the exact comparison in the size test also shows that nothing
    // of an oversized response is kept.
    return request.error().empty() ? request.body() : "!" + request.error() + request.body();
}

TEST(HttpRequestTest, GivesTheBodyOrSaysWhyNot)
{
    // The temporary server lives until the end of the full expression, and so for the whole of
    // Fetch.
    EXPECT_EQ(Fetch(LoopbackServer(200, "hello").address()), "hello");
    EXPECT_THAT(Fetch(LoopbackServer(404, "gone").address()), HasSubstr("!HTTP"));
    EXPECT_EQ(Fetch(LoopbackServer(200, std::string(101, 'x')).address(), {.bytes = 100}),
              "!The response is too large");
    EXPECT_THAT(Fetch(LoopbackServer(0, "").address(), {.seconds = 0.05f}), HasSubstr("!Timeout"));
    EXPECT_THAT(Fetch("file:///etc/passwd"), HasSubstr("!Unsupported protocol"));
}

TEST(HttpRequestTest, CanBeAborted)
{
    const LoopbackServer silent(0, "");
    HttpRequest request(silent.address(), {});
    EXPECT_FALSE(request.Poll());
    request.Abort();
    EXPECT_TRUE(request.Poll());
    EXPECT_THAT(request.error(), HasSubstr("aborted"));
}

}
}
