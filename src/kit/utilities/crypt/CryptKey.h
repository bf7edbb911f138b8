#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Zerith
{

// An AES key and its initialisation vector.
struct CryptKey
{
    using Bytes = std::vector<std::uint8_t>;

    Bytes Key;
    Bytes IV;

    // The same object for the same phrase, for the life of the process. Usable from any thread.
    static const CryptKey& Get(std::string_view phrase);
    // 32 bytes of key and 16 of vector. Only the first 48 characters of the phrase count.
    static CryptKey TextToKey(std::string_view phrase);
};

}
