/*
 * Open checks an address and passes it to the opener that SetOpener stored; OpenWithSystem fits
 * that role and gives the address to SDL.
 */
#include "engine/platform/Url.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace Vantra::Url
{

namespace
{

struct State
{
    Opener opener;
};

bool IsAllowed(std::string_view address)
{
    constexpr std::array schemes{"https://", "mailto:", "market://"};
    return std::ranges::any_of(schemes, [&](const char* scheme) { return address.starts_with(scheme); }) &&
           std::ranges::none_of(address, [](unsigned char byte) { return byte < ' '; });
}

}

bool Open(const std::string& address)
{
    if (!IsAllowed(address))
    {
        Log::Error("Only https, mailto and market addresses can be opened");
        return false;
    }
    // A copy, so an opener that calls SetOpener is not destroyed while it runs.
    const Opener opener = ProcessWide<State>().opener;
    return opener && opener(address);
}

std::string Escape(std::string_view text)
{
    constexpr std::string_view unreserved = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    std::string escaped;
    // Goes byte by byte: a space becomes %20, and é, two bytes in UTF-8, becomes %C3%A9.
    for (const char byte : text)
    {
        if (unreserved.find(byte) != std::string_view::npos)
            escaped += byte;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return escaped;
}

void SetOpener(Opener opener)
{
    ProcessWide<State>().opener = std::move(opener);
}

bool OpenWithSystem(const std::string& address)
{
    if (SDL_OpenURL(address.c_str()) == 0)
        return true;
    Log::Warning("Cannot open {}: {}", address, SDL_GetError());
    return false;
}

}
