#pragma once

#include "game/Game.h"
#include "kit/runtime/content/BaseBehaviour.h"

#include <deque>

namespace Hexpop
{

// Keeps the last stretch of its object's path, and draws it when the object has a Line.
class Trail final : public BaseBehaviour
{
public:
    float vertexDistance = 0.1f;
    float maxDistance = 3;

    // In the world, oldest first.
    const std::deque<Vector2>& points() const { return _points; }

    void Describe(Fields& fields) override;

private:
    void Update() override;

    // Gives the length of the stretch from the newest point to the object.
    float Extend(Vector2 head, float spacing);
    void Shorten(Vector2 head, float headLength, float spacing);
    void Draw() const;

    std::deque<Vector2> _points;
};

}
