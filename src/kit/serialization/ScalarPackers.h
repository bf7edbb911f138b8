/*
 * Ties each scalar type to its text form. Reader looks up ValuePacker<T> and takes from it
 * UnpackValue, the forgiving flag and, where there is one, the blank. The specializations at the
 * end inherit these from ScalarPacker, whose functions are instantiated in the source file for a
 * fixed set of types.
 */
#pragma once

#include "engine/core/Color.h"
#include "kit/serialization/ValuePacker.h"
#include "kit/utilities/math/int2.h"
#include "kit/utilities/random/ZRandom.h"

namespace Zerith
{

// The scene is flat, so a rotation in three dimensions exists only as stored data.
struct Quaternion
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    bool operator==(const Quaternion&) const = default;
};

// With isForgiving, a read whose conversion fails still reports success and leaves the blank. In a
// collection, a bad int therefore stays as 0 and keeps its place, while a bad float is left out.
// IsIntact turns false in both cases.
template <class T, bool isForgiving = false>
struct ScalarPacker
{
    static constexpr bool forgiving = isForgiving;

    static void PackValue(const T& value, Writer& writer);
    // An empty result and an exception both mean failure; Reader handles either.
    static std::optional<T> UnpackValue(const TextEntry& entry);
};

using IntPacker = ScalarPacker<int, true>;               // -12
using BytePacker = ScalarPacker<std::uint8_t, true>;     // FF
using IntRangePacker = ScalarPacker<IntRange, true>;     // (1;20)
using LongPacker = ScalarPacker<std::int64_t>;           // -12
using FloatPacker = ScalarPacker<float>;                 // 0.3333333
using FloatRangePacker = ScalarPacker<FloatRange, true>; // (0.5;2)
using StringPacker = ScalarPacker<std::string>;          // as it is
using BoolPacker = ScalarPacker<bool>;                   // 1 or 0
using Vector2Packer = ScalarPacker<Vector2>;             // 1.5x2
using Vector3Packer = ScalarPacker<Vector3>;             // 1.5x2x3
using QuaternionPacker = ScalarPacker<Quaternion>;       // 0x0x0x1
using Int2Packer = ScalarPacker<int2>;                   // 11x13
using ColorPacker = ScalarPacker<Color>;                 // 255.128.0.255
using ZRandomPacker = ScalarPacker<ZRandom>;             // 42, or 42.7 once it has drawn

// clang-format off
template <> struct ValuePacker<int> : IntPacker {};
template <> struct ValuePacker<std::uint8_t> : BytePacker {};
template <> struct ValuePacker<IntRange> : IntRangePacker {};
template <> struct ValuePacker<std::int64_t> : LongPacker {};
template <> struct ValuePacker<float> : FloatPacker {};
template <> struct ValuePacker<FloatRange> : FloatRangePacker {};
template <> struct ValuePacker<std::string> : StringPacker {};
template <> struct ValuePacker<bool> : BoolPacker {};
template <> struct ValuePacker<Vector2> : Vector2Packer {};
template <> struct ValuePacker<Vector3> : Vector3Packer {};
template <> struct ValuePacker<Quaternion> : QuaternionPacker {};
template <> struct ValuePacker<int2> : Int2Packer {};
// Reader prefers this blank to a default-constructed Color when the value is missing, empty or
// unreadable.
template <> struct ValuePacker<Color> : ColorPacker { static constexpr Color blank = Color::clear; };
template <> struct ValuePacker<ZRandom> : ZRandomPacker {};
// clang-format on

}
