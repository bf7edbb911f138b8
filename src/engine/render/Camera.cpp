/*
 * Keeps the running cameras in ActiveList and converts between pixels and the world. Both point
 * conversions and, through Rendering::Build, pictures start from the camera's current pose and
 * size, so nothing needs refreshing after a change.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Rendering.h"
#include "engine/scene/ActiveList.h"

namespace Vantra
{

Ref<Camera> Camera::Main()
{
    Camera* main = nullptr;
    for (Camera* const camera : ActiveList<Camera>::All())
    {
        // With >= a later camera in the list wins a tie. Without any camera the result is null.
        if (!main || camera->depth >= main->depth)
            main = camera;
    }
    return main;
}

float Camera::aspect() const
{
    return Screen::aspect();
}

Vector2 Camera::ScreenToWorldPoint(Vector2 pixel) const
{
    return PixelsToWorld(Screen::size()).TransformPoint(pixel);
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const
{
    return PixelsToWorld(Screen::size()).Inverse().TransformPoint(world);
}

Affine Camera::PixelsToWorld(Vector2 pictureSize) const
{
    // A size of 5 and a picture 1000 pixels high give 0.01 units per pixel. The shift by half the
    // picture is applied first, so its middle lands on the camera's position.
    const float unitsPerPixel = 2 * orthographicSize / pictureSize.y;
    const Affine fromCentre =
        Affine::FromPose(transform().position(), transform().rotation(), {unitsPerPixel, unitsPerPixel});
    return fromCentre * Affine{.origin = -pictureSize / 2};
}

Bitmap Camera::TakePicture(int width, int height) const
{
    GraphicsDevice& device = GraphicsDevice::Get();
    // Capture makes its texture the target before it runs this, so clearing and drawing leave the
    // window's picture alone.
    return device.Capture(width, height, [&] {
        DrawList list;
        Rendering::Build(list, this, {static_cast<float>(width), static_cast<float>(height)});
        device.Clear(backgroundColor);
        device.Submit(list);
    });
}

void Camera::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("orthographicSize", orthographicSize);
    fields("depth", depth);
    fields("backgroundColor", backgroundColor);
}

void Camera::OnEnable()
{
    ActiveList<Camera>::Join(*this);
}

void Camera::OnDisable()
{
    ActiveList<Camera>::Leave(*this);
}

}
