#pragma once

#include <memory>
#include <string>

namespace Vantra
{

// An HTTP or HTTPS GET that never blocks: poll it once a frame. Certificates are checked. Destroying it aborts it.
class HttpRequest
{
public:
    struct Limits
    {
        // On the real clock, for the whole transfer.
        float seconds = 30;
        std::size_t bytes = 1 << 20;
    };

    HttpRequest(const std::string& address, Limits limits);
    ~HttpRequest();

    // Moves the transfer on; true once it is over, well or badly.
    bool Poll();
    void Abort();

    // Both are set once Poll has given true. A status of 400 or above is an error.
    const std::string& error() const { return _error; }
    const std::string& body() const { return _body; }

private:
    struct Transfer;

    void Finish(std::string error);

    std::unique_ptr<Transfer> transfer;
    std::string _error;
    std::string _body;
};

}
