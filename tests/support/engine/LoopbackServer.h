#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace Vantra
{

// An HTTP server on 127.0.0.1 that gives every request the same answer.
class LoopbackServer
{
public:
    // A status of 0 accepts the request and never answers.
    LoopbackServer(int status, const std::string& body);
    ~LoopbackServer();

    std::string address() const;
    int requestCount() const { return requests; }

private:
    void Serve(const std::string& response);

    int listener;
    int port = 0;
    std::atomic<int> requests = 0;
    std::jthread thread;
};

}
