#pragma once

#include "engine/scene/Fields.h"

namespace Vantra
{

// Distances inward from the four edges of a rectangle.
struct Insets
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Vector2 total() const { return {left + right, top + bottom}; }
    constexpr Rect Shrink(const Rect& rect) const
    {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
    }

    bool operator==(const Insets&) const = default;
};

// Written [left, top, right, bottom], [horizontal, vertical], or one number for all.
template <>
struct FieldCodec<Insets>
{
    static void Load(Insets& value, const DataNode& node, SceneObject*);
    static std::string Print(const Insets& value);
};

}
