/*
 * Holds the corners of a polygon as a list that can be saved, and lets a range-based for loop run
 * over it directly.
 */
#pragma once

#include "engine/core/Vector.h"
#include "kit/serialization/ISerializable.h"

#include <vector>

namespace Zerith
{

// The outline of a polygon.
class Shape2D : public ISerializable
{
public:
    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    auto begin() const { return points.begin(); }
    auto end() const { return points.end(); }

    std::vector<Vector2> points;
};

}
