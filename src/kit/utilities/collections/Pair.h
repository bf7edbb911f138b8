#pragma once

#include "kit/Kit.h"

#include <functional>
#include <string>

namespace Zerith
{

// Two things in no particular order: (p, q) equals (q, p).
template <class T = std::string>
struct Pair
{
    T a;
    T b;

    // `a` for something that is neither.
    const T& GetAnother(const T& member) const { return member == a ? b : a; }
    bool Contains(const T& member) const { return a == member || b == member; }

    bool operator==(const Pair& other) const
    {
        return (a == other.a && b == other.b) || (a == other.b && b == other.a);
    }
};

template <class T>
Pair(T, T) -> Pair<T>;

}

template <class T>
struct std::hash<Zerith::Pair<T>>
{
    std::size_t operator()(const Zerith::Pair<T>& pair) const { return hash<T>()(pair.a) + hash<T>()(pair.b); }
};
