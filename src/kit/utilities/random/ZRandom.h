#pragma once

#include "kit/utilities/math/FloatRange.h"
#include "kit/utilities/math/IntRange.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Zerith
{

// A draw with a key, even an empty one, depends only on the seed and the key, and leaves the generator as it is.
using RandomKey = std::optional<std::string_view>;

// The generator behind everything that must be reproducible. A draw has 15 bits and some cycles are very short, so
// never draw "until different". It is a value: a copy repeats the draws of its original.
class ZRandom
{
public:
    template <class T>
    struct Event
    {
        T info;
        float probability;
    };

    struct Case
    {
        std::vector<Event<std::function<void()>>> events;
    };

    static constexpr std::int64_t m = 32768;
    static constexpr std::int64_t a = 1103515245;
    static constexpr std::int64_t b = 65536;
    static constexpr std::int64_t c = 12345;

    // Seeded from the engine's random source.
    ZRandom();
    explicit ZRandom(std::int64_t seed) : ZRandom(seed, seed) {}
    ZRandom(std::int64_t seed, std::int64_t last) : last(last), _seed(seed) {}

    // For code that has no generator of its own. Main thread only.
    static ZRandom& main();
    // The same in every run.
    static ZRandom& staticMain();

    // (x * a / b + c) % m, where the product wraps.
    static std::int64_t Step(std::int64_t x);
    static std::int64_t GetCode(std::string_view key);

    std::int64_t seed() const { return _seed; }

    // The raw draw, from -32767 to 32767.
    std::int64_t Evaluate(std::int64_t current, RandomKey key = {});
    std::int64_t Seed(RandomKey key = {}) { return Evaluate(last, key); }
    ZRandom NewRandom(RandomKey key = {}) { return ZRandom(Seed(key)); }

    // In [0, 1).
    float Value(RandomKey key = {});
    bool Chance(float probability, RandomKey key = {}) { return Value(key) < probability; }
    int Sign(RandomKey key = {}) { return Value(key) > 0.5f ? 1 : -1; }

    // The bounds may be in either order. The integer forms include both.
    float Range(float min, float max, RandomKey key = {});
    int Range(int min, int max, RandomKey key = {});
    float Range(FloatRange range, RandomKey key = {}) { return Range(range.min, range.max, key); }
    int Range(IntRange range, RandomKey key = {}) { return Range(range.min, range.max, key); }

    // These three give a value-initialised element, without a draw, when there is nothing to choose from.
    template <class T>
    T ValueRange(RandomKey key, const std::vector<T>& values)
    {
        return values.empty() ? T{} : values[Range(0, static_cast<int>(values.size()) - 1, key)];
    }

    // A single event needs no draw either.
    template <class T>
    T ValueByProbability(const std::vector<Event<T>>& values, RandomKey key = {})
    {
        return values.size() == 1 ? values.front().info : ValueByWeight(values, &Event<T>::probability, key).info;
    }

    template <class Collection, class Weight>
    std::ranges::range_value_t<Collection> ValueByWeight(const Collection& collection, Weight getWeight,
                                                         RandomKey key = {})
    {
        if (std::empty(collection))
            return {};
        float total = 0;
        for (const auto& element : collection)
            total += std::invoke(getWeight, element);

        float left = Range(0.f, total, key);
        for (const auto& element : collection)
        {
            left -= std::invoke(getWeight, element);
            if (left <= 0)
                return element;
        }
        return {};
    }

    void InvokeCase(const Case& outcome, RandomKey key = {});

    bool operator==(const ZRandom&) const = default;

    // The state of the draws without a key.
    std::int64_t last;

private:
    std::int64_t _seed;
};

}
