#pragma once

#include "game/Game.h"
#include "kit/runtime/content/Behaviour.h"
#include "kit/utilities/math/FloatRange.h"

namespace Vantra
{
class Camera;
}

namespace Hexpop
{

// Marks where on the screen the field appears. Its parent fills the canvas, and its anchors and pivot are centred.
class UIAreaRect : public Behaviour
{
public:
    // The one with the ID "FieldRect", freshly measured. Throws NullReference when the scene has none.
    static UIAreaRect& FieldRect();

    void UpdateParameters();

    // As of the last UpdateParameters, in canvas units: the offset from the parent's centre, the size with its aspect
    // clamped, and the parent's size.
    Vector2 position() const { return _position; }
    Vector2 size() const { return _size; }
    Vector2 screenSize() const { return _screenSize; }

    // The largest that fits into the given one and has an allowed aspect. A rectangle keeps its centre.
    Vector2 FixAspectRatio(Vector2 size) const;
    Rect FixAspectRatio(const Rect& rect) const;

    // The area in the world, as a share of its canvas, and in the view of a camera.
    Rect GetWorldRect() const;
    Rect GetScreenRect() const;
    Rect GetCameraRect(const Camera& camera) const;

    void Describe(Fields& fields) override;

    // Its image is only an aid to laying the page out.
    bool hideImage = true;
    // Width over height.
    FloatRange aspectRatioRange{0.1f, 10};
    // A frame that is laid over the clamped area whenever that differs from the whole.
    Ref<RectTransform> fixedEdges;

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateParameters(); }

private:
    Vector2 _position;
    Vector2 _size;
    Vector2 _screenSize;
};

}
