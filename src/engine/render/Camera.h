#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/SceneObject.h"

namespace Vantra
{

// An orthographic view of the world, centred on its object and turned with it. Every answer is current.
class Camera final : public Component
{
public:
    // The camera that the screen shows: the running one of the greatest depth, and of those the last enabled.
    static Ref<Camera> Main();

    // Half the height of the view, in world units.
    float orthographicSize = 5;
    int depth = 0;
    Color backgroundColor = Color::black;

    // Width over height.
    float aspect() const;

    Vector2 ScreenToWorldPoint(Vector2 pixel) const;
    Vector2 WorldToScreenPoint(Vector2 world) const;
    // For a picture of any size.
    Affine PixelsToWorld(Vector2 pictureSize) const;

    // Draws what this camera sees into an opaque picture.
    Bitmap TakePicture(int width, int height) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}
