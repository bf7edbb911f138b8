/*
 * Produces reproducible numbers with a congruential step. Draws without a key advance `last`, so
 * their order matters, while draws with a key start from the seed. Value scales the raw draw, and
 * the ranges build on Value.
 */
#include "kit/utilities/random/ZRandom.h"

#include "engine/core/ProcessWide.h"
#include "engine/core/Random.h"
#include "kit/utilities/MyUtils.h"
#include "kit/utilities/math/WrappingProduct.h"

#include <algorithm>

namespace Zerith
{

ZRandom::ZRandom() : ZRandom(static_cast<std::int32_t>(Random::Bits())) {}

ZRandom& ZRandom::main()
{
    return ProcessWide<ZRandom>();
}

ZRandom& ZRandom::staticMain()
{
    constexpr std::int64_t fixedSeed = 12;
    static ZRandom generator(fixedSeed);
    return generator;
}

// Step(12) is 13242182940 / 65536 = 202059, plus 12345 = 214404, modulo 32768 = 17796. A product
// that wraps below zero can make the result negative.
std::int64_t ZRandom::Step(std::int64_t x)
{
    return (WrappingProduct(x, a) / b + c) % m;
}

std::int64_t ZRandom::GetCode(std::string_view key)
{
    return MyUtils::CheckSum(key);
}

// With a key, `current` is ignored.
std::int64_t ZRandom::Evaluate(std::int64_t current, RandomKey key)
{
    if (key)
        return Step(WrappingProduct(_seed, GetCode(*key)));
    last = Step(current);
    return last;
}

float ZRandom::Value(RandomKey key)
{
    return std::abs(static_cast<float>(Seed(key)) / m);
}

float ZRandom::Range(float min, float max, RandomKey key)
{
    return LerpUnclamped(std::min(min, max), std::max(min, max), Value(key));
}

// The added 1 gives `high` a full share: for 1 to 6 the draw spans 1 to 7 and is rounded down.
int ZRandom::Range(int min, int max, RandomKey key)
{
    const auto [low, high] = std::minmax(min, max);
    const float drawn = Range(static_cast<float>(low), static_cast<float>(high) + 1, key);
    // With large bounds the sum can round up to high + 1.
    return std::clamp(FloorToInt(drawn), low, high);
}

// Without events the action is empty and nothing runs. A single event runs whatever its
// probability.
void ZRandom::InvokeCase(const Case& outcome, RandomKey key)
{
    if (const auto action = ValueByProbability(outcome.events, key))
        action();
}

}
