#pragma once

#include "engine/animation/Ease.h"

#include <array>

namespace Vantra
{

// The course of one property of one object through a clip.
class Track
{
public:
    enum class Property
    {
        // Local; on a UI rectangle, measured from its anchors.
        Position,
        X,
        Y,
        Scale,
        Rotation,
        Color,
        // Of the object's canvas group, or else of its colour.
        Alpha
    };

    // What a scale track makes of the larger side of an object's scale.
    struct ScaleSpan
    {
        // Along the way, with what the eases overshoot.
        float lowest = 1;
        float highest = 1;
        // At its end.
        float last = 1;
        // A frame in, where an object whose clip has just started is first drawn.
        float firstDrawn = 1;
    };

    // Throws ContentError.
    explicit Track(const DataNode& node);

    // A path from the animated object.
    const std::string& target() const { return _target; }
    float endTime() const { return keys.back().time; }

    // False when the object has nothing that this property belongs to.
    bool Apply(SceneObject& object, float time) const;
    // Nothing unless it is a scale track. `frameSeconds` is how long a frame lasts.
    std::optional<ScaleSpan> SpanOfScale(float frameSeconds) const;

private:
    using Value = std::array<float, 4>;

    struct Key
    {
        float time = 0;
        Value value{};
        Ease ease = Ease::Linear;
    };

    Key ReadKey(const DataNode& node) const;
    Value ValueAt(float time) const;

    std::string _target = ".";
    Property property = Property::Position;
    std::vector<Key> keys;
};

EnumNames<Track::Property> NamesOf(Track::Property);

}
