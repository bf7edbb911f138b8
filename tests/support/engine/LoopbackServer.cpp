/*
 * Serves one prepared answer from a thread of its own. The constructor listens before it starts
 * the thread, so a client can connect as soon as the constructor returns; the destructor shuts the
 * listener down, which ends the accept loop, and waits for the thread.
 */
#include "support/engine/LoopbackServer.h"

#include <fmt/core.h>

#include <array>
#include <netinet/in.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace Vantra
{

LoopbackServer::LoopbackServer(int status, const std::string& body) : listener(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof local;
    auto* const generic = reinterpret_cast<sockaddr*>(&local);
    // The port was left at 0, so the system picks a free one, and getsockname writes it back into
    // `local`.
    if (bind(listener, generic, size) != 0 || listen(listener, 4) != 0 || getsockname(listener, generic, &size) != 0)
        throw std::runtime_error("Cannot listen on the loopback interface");
    port = ntohs(local.sin_port);

    const std::string response =
        status == 0 ? "" : fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
    thread = std::jthread([this, response] { Serve(response); });
}

LoopbackServer::~LoopbackServer()
{
    shutdown(listener, SHUT_RDWR);
    // The thread must have ended before the descriptor is closed, or it could still be using it.
    thread.join();
    close(listener);
}

std::string LoopbackServer::address() const
{
    return fmt::format("http://127.0.0.1:{}/list", port);
}

void LoopbackServer::Serve(const std::string& response)
{
    // Limits how long a silent client can hold up the loop, and with it the destructor.
    constexpr timeval patience{.tv_sec = 2};

    std::vector<int> clients;
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0;)
    {
        // Clients stay open until the server ends. With a status of 0 the response is empty, so
        // the client goes on waiting instead of seeing the connection close.
        clients.push_back(client);
        ++requests;
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        std::array<char, 4096> request;
        if (recv(client, request.data(), request.size(), 0) > 0)
            send(client, response.data(), response.size(), MSG_NOSIGNAL);
    }
    for (const int client : clients)
        close(client);
}

}
