#pragma once

#include "kit/runtime/content/BaseBehaviour.h"

namespace Vantra
{
class DrawList;
}

namespace Zerith
{

// Draws its object's sprite in place of the SpriteRenderer: upright, and as several faint copies along the way that
// its rigid body covers in a frame.
class SpriteMotionBlur : public BaseBehaviour
{
public:
    // Where the copies go, from the object's position. There is one when the body is slow or does not move by itself.
    std::vector<Vector2> ShotOffsets() const;

    void Describe(Fields& fields) override;

    int shotsCount = 0;

private:
    void Awake() override;
    void LateUpdate() override;
    void Draw(DrawList& list) const;
};

}
