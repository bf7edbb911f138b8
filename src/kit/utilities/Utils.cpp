#include "kit/utilities/Utils.h"

#include "engine/core/Random.h"

#include <stdexcept>
#include <string_view>
#include <utility>

namespace Zerith
{

namespace
{

template <class Number, class Counter>
std::vector<Number> CountUp(Counter start, Counter end, Counter step)
{
    std::vector<Number> values;
    for (Counter value = start; value <= end; value += step)
    {
        if (!(value + step > value))
            throw std::invalid_argument("step");
        values.push_back(static_cast<Number>(value));
    }
    return values;
}

Rect RectAt(Vector2 position, Vector2 size)
{
    return {position.x, position.y, size.x, size.y};
}

}

std::chrono::system_clock::duration TimeSpanFromNow(std::chrono::system_clock::time_point time)
{
    return std::chrono::system_clock::now() - time;
}

std::vector<int> Enumerator::For(int start, int end, int step)
{
    return CountUp<int, std::int64_t>(start, end, step);
}

std::vector<float> Enumerator::For(float start, float end, float step)
{
    return CountUp<float, float>(start, end, step);
}

bool Utils::MagnitudeIsLessThan(Vector2 vector, float maxDistance)
{
    return maxDistance >= 0 && vector.sqrMagnitude() <= maxDistance * maxDistance;
}

bool Utils::MagnitudeIsGreaterThan(Vector2 vector, float maxDistance)
{
    return maxDistance <= 0 || !MagnitudeIsLessThan(vector, maxDistance);
}

std::string Utils::ToRoman(int number)
{
    constexpr int largest = 3999;
    static constexpr std::pair<std::string_view, int> symbols[] = {
        {"M", 1000}, {"CM", 900}, {"D", 500}, {"CD", 400}, {"C", 100}, {"XC", 90}, {"L", 50},
        {"XL", 40},  {"X", 10},   {"IX", 9},  {"V", 5},    {"IV", 4},  {"I", 1}};

    if (!InRange(number, 0, largest))
        throw std::out_of_range("insert value betwheen 1 and 3999");
    std::string numeral;
    for (const auto& [symbol, value] : symbols)
    {
        for (; number >= value; number -= value)
            numeral += symbol;
    }
    return numeral;
}

std::string Utils::GenerateKey(int length)
{
    constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    std::string key;
    while (std::ssize(key) < length)
        key += alphabet[Random::Range(0, static_cast<int>(alphabet.size()))];
    return key;
}

Rect Utils::Lerp(const Rect& a, const Rect& b, float time)
{
    return RectAt(Vantra::Lerp(a.min(), b.min(), time), Vantra::Lerp(a.size(), b.size(), time));
}

Rect Utils::MoveTowards(const Rect& a, const Rect& b, float delta)
{
    const float way = Distance(a.min(), b.min());
    if (way == 0 || way <= delta)
        return b;
    const float sizeStep = delta * Distance(a.size(), b.size()) / way;
    return RectAt(Vantra::MoveTowards(a.min(), b.min(), delta), Vantra::MoveTowards(a.size(), b.size(), sizeStep));
}

}
