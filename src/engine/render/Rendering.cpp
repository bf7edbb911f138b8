/*
 * Composes a picture as a draw list and puts it in the window. Build fills a list through a camera
 * and refills it when the sprite atlas overflows. DrawWindow submits that list, then the bars
 * beside it, and Screenshot runs DrawWindow on a capture target.
 */
#include "engine/render/Rendering.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/physics/InterpolatedPoses.h"
#include "engine/platform/Screen.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/SideBars.h"

namespace Vantra::Rendering
{

namespace
{

// Kept from frame to frame for its memory.
struct WindowList : DrawList
{
};

}

void BuildScreen(DrawList& list)
{
    Build(list, Camera::Main().Get(), Screen::size());
}

void Build(DrawList& list, const Camera* camera, Vector2 pictureSize)
{
    // Lives to the end of the function, so it spans every refill.
    const InterpolatedPoses poses;
    const auto fill = [&] {
        list.Begin(pictureSize, camera ? camera->PixelsToWorld(pictureSize).Inverse() : Affine());
        Drawable::DrawAll(list);
    };

    Atlas& atlas = Atlas::Shared();
    fill();
    // On a very large screen one picture can overfill an empty atlas. Softer backdrops are better than missing sprites.
    constexpr int coarsest = 2;
    // Round 0 only empties the atlas, which may hold sprites from earlier pictures; rounds 1 and 2
    // also coarsen. That makes four fills at most.
    for (int coarseness = 0; atlas.overflowed() && coarseness <= coarsest; ++coarseness)
    {
        atlas.Clear(coarseness);
        fill();
    }
    if (atlas.overflowed())
        Log::ErrorOnce("One picture needs more sprites than the atlas holds");
}

void DrawWindow()
{
    GraphicsDevice& device = GraphicsDevice::Get();
    DrawList& list = ProcessWide<WindowList>();
    const Ref<Camera> camera = Camera::Main();
    const Rect picture = Screen::areaInWindow();

    device.Clear(camera ? camera->backgroundColor : Color::black);
    BuildScreen(list);
    device.Submit(list, RoundToInt(picture.x));
    if (picture.width < Screen::windowSize().x)
    {
        // Reuses the list, which BuildSideBars begins anew, so the picture must be submitted
        // first.
        BuildSideBars(list, Screen::windowSize(), picture);
        device.Submit(list);
    }
}

Bitmap Screenshot()
{
    const Vector2 size = Screen::windowSize();
    return GraphicsDevice::Get().Capture(RoundToInt(size.x), RoundToInt(size.y), DrawWindow);
}

}
