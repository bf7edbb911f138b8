#include "kit/utilities/MyUtils.h"

#include "engine/core/Time.h"

#include <openssl/evp.h>

#include <array>

namespace Zerith::MyUtils
{

std::int32_t CheckSum(std::string_view text)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return digest[0] | digest[1] << 8 | digest[2] << 16 | digest[3] << 24;
}

Coroutine WaitFor(std::function<bool()> condition, float delay)
{
    for (float held = 0; held <= delay;)
    {
        held = condition() ? held + Time::deltaTime() : 0;
        co_yield nextFrame;
    }
}

}
