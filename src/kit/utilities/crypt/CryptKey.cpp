/*
 * Derives an AES key and vector from a phrase and keeps the result for later calls. Get looks the
 * phrase up in a store shared by the process and calls TextToKey only on a miss. TextToKey runs
 * one generator for 48 bytes and cuts them in two, so the vector depends on the phrase as much as
 * the key does.
 */
#include "kit/utilities/crypt/CryptKey.h"

#include "engine/core/ProcessWide.h"
#include "kit/utilities/math/WrappingProduct.h"
#include "kit/utilities/text/Strings.h"

#include <map>
#include <mutex>

namespace Zerith
{

namespace
{

constexpr std::size_t keyBytes = 32;
constexpr std::size_t vectorBytes = 16;

// These five are part of the file format: changing one makes every player's save unreadable.
constexpr std::int64_t startingValue = 715'827'883;
constexpr std::int64_t multiplier = 1'664'525;
constexpr std::int64_t divisor = 251;
constexpr std::int64_t addend = 1'013'904'223;
constexpr std::int64_t modulus = 2'147'483'647;

// Each UTF-16 unit of the phrase drives one step, and the low eight bits of the state become one
// byte. A phrase of 5 units is filled up with 43 factors of 1; a longer one than 48 is cut. The
// state carries over, so a changed unit affects the later steps too.
CryptKey::Bytes ByteGenerator(std::string_view phrase)
{
    std::u16string factors = ToUtf16(phrase);
    factors.resize(keyBytes + vectorBytes, 1);

    CryptKey::Bytes bytes;
    std::int64_t state = startingValue;
    for (const char16_t factor : factors)
    {
        state = (WrappingProduct(factor * multiplier, state) / divisor + addend) % modulus;
        bytes.push_back(static_cast<std::uint8_t>(state));
    }
    return bytes;
}

struct KeyStore
{
    std::mutex mutex;
    std::map<std::string, CryptKey, std::less<>> keys;
};

}

const CryptKey& CryptKey::Get(std::string_view phrase)
{
    auto& keyStore = ProcessWide<KeyStore>();
    // Held while the key is derived, so two threads cannot derive the same phrase at once. The
    // reference stays valid after the lock is gone, because map entries do not move and none is
    // erased.
    const std::scoped_lock lock(keyStore.mutex);
    if (const auto found = keyStore.keys.find(phrase); found != keyStore.keys.end())
        return found->second;
    return keyStore.keys.emplace(phrase, TextToKey(phrase)).first->second;
}

CryptKey CryptKey::TextToKey(std::string_view phrase)
{
    const Bytes bytes = ByteGenerator(phrase);
    return {Bytes(bytes.begin(), bytes.begin() + keyBytes), Bytes(bytes.begin() + keyBytes, bytes.end())};
}

}
