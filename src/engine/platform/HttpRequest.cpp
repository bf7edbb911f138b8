/*
 * Runs one GET through a curl multi handle, so that each Poll does the work that is ready and
 * returns. The constructor sets the transfer up, Receive collects the body, and Poll, Abort or a
 * failed start end it through Finish. A null transfer is what marks the request as over.
 */
#include "engine/platform/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>

namespace Vantra
{

struct HttpRequest::Transfer
{
    ~Transfer()
    {
        // curl wants the easy handle taken out of the multi handle before either is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    // Taking less than was offered makes curl give up.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        // A body of exactly maxBytes still passes. Returning 0 for a larger one ends the transfer
        // with CURLE_WRITE_ERROR, which Poll turns into its own message.
        if (transfer.received.size() + count > transfer.maxBytes)
            return 0;
        transfer.received.append(bytes, count);
        return count;
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    std::size_t maxBytes = 0;
    std::string received;
};

HttpRequest::HttpRequest(const std::string& address, Limits limits) : transfer(std::make_unique<Transfer>())
{
    constexpr long maxRedirects = 5;

    transfer->maxBytes = limits.bytes;
    CURL* const easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // The first address may be plain http, but a redirect may lead to https alone.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // To curl, 0 means no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits.seconds * 1000)));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    if (const CURLMcode code = curl_multi_add_handle(transfer->multi, easy); code != CURLM_OK)
        Finish(curl_multi_strerror(code));
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll()
{
    if (!transfer)
        return true;

    int count = 0;
    if (const CURLMcode code = curl_multi_perform(transfer->multi, &count); code != CURLM_OK)
        Finish(curl_multi_strerror(code));
    else if (const CURLMsg* message = curl_multi_info_read(transfer->multi, &count))
    {
        const CURLcode result = message->data.result;
        if (result == CURLE_WRITE_ERROR)
            Finish("The response is too large");
        else
            Finish(result == CURLE_OK ? "" : curl_easy_strerror(result));
    }
    return !transfer;
}

void HttpRequest::Abort()
{
    if (transfer)
        Finish("The request was aborted");
}

void HttpRequest::Finish(std::string error)
{
    _error = std::move(error);
    // The body is moved out before the reset frees it; after an error it stays empty.
    if (_error.empty())
        _body = std::move(transfer->received);
    transfer.reset();
}

}
