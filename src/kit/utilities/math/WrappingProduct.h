#pragma once

#include <cstdint>

namespace Zerith
{

// Modulo 2^64, where a signed product would be undefined.
constexpr std::int64_t WrappingProduct(std::int64_t a, std::int64_t b)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

}
