/*
 * Owns the SDL renderer and the texture behind Atlas, and draws finished DrawLists with them. The
 * process has one current device: Open makes it from a visible window, while Get falls back to a
 * hidden one when there is none yet. Submit first brings the texture up to date and then draws
 * batch by batch, either to the window, shown by Present, or to the texture that Capture has set
 * as the target.
 */
#include "engine/render/GraphicsDevice.h"

#include "engine/core/ProcessWide.h"
#include "engine/render/Atlas.h"

namespace Vantra
{

namespace
{

struct Current
{
    std::unique_ptr<GraphicsDevice> device;
    bool onScreen = false;
};

Sdl::Owned<SDL_Window> OpenOffscreenWindow()
{
    // Keeps SDL from catching SIGINT and SIGTERM and turning them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority makes this win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Sdl::Fail("Cannot draw without a display");
    // Its size does not matter: pictures are taken from target textures.
    Sdl::Owned<SDL_Window> window(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN));
    if (!window)
        Sdl::Fail("Cannot draw without a display");
    return window;
}

}

GraphicsDevice& GraphicsDevice::Open(Sdl::Owned<SDL_Window> window)
{
    Current& current = ProcessWide<Current>();
    // The new device is complete before it replaces the old one, so a failure leaves the old one
    // in place. References to the old one end here.
    current = {std::make_unique<GraphicsDevice>(std::move(window)), true};
    return *current.device;
}

GraphicsDevice& GraphicsDevice::Get()
{
    auto& device = ProcessWide<Current>().device;
    // `onScreen` stays false on this path, so OnScreen keeps answering null although a device
    // exists.
    if (!device)
        device = std::make_unique<GraphicsDevice>(OpenOffscreenWindow());
    return *device;
}

GraphicsDevice* GraphicsDevice::OnScreen()
{
    const Current& current = ProcessWide<Current>();
    return current.onScreen ? current.device.get() : nullptr;
}

GraphicsDevice::GraphicsDevice(Sdl::Owned<SDL_Window> window) : _window(std::move(window))
{
    renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // The software renderer is the fallback, asked for without waiting for the display's refresh.
    if (!renderer)
        renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer)
        Sdl::Fail("Cannot draw");
    Reset();
}

Vector2 GraphicsDevice::outputSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void GraphicsDevice::Clear(Color color)
{
    const Color32 bytes = Color32::From(color);
    // The colour's own alpha is ignored, so the background is opaque.
    SDL_SetRenderDrawColor(renderer.get(), bytes.r, bytes.g, bytes.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
}

void GraphicsDevice::Submit(const DrawList& list, int left)
{
    // Uploads come before any drawing, since the vertices may already point at these places.
    // Taking them empties the queue, so each picture is sent once.
    for (const auto& [x, y, bitmap] : Atlas::Shared().TakeUploads())
    {
        const SDL_Rect area{x, y, bitmap.width, bitmap.height};
        SDL_UpdateTexture(atlas.get(), &area, bitmap.pixels.data(), bitmap.pitch());
    }

    // SDL counts y from the top.
    const Vector2 size = list.viewport().size();
    vertices.clear();
    // In a picture 600 high, y = 0 becomes 600, the bottom edge. The texture coordinates stay as
    // they are, because the atlas already counts from the top.
    for (const auto& [position, color, uv] : list.vertices())
        vertices.push_back({{position.x, size.y - position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});

    // `left` moves the whole picture sideways within the target, and SDL cuts off what reaches
    // beyond the viewport.
    const SDL_Rect viewport{left, 0, RoundToInt(size.x), RoundToInt(size.y)};
    SDL_RenderSetViewport(renderer.get(), &viewport);
    const auto& batches = list.batches();
    for (std::size_t i = 0; i < batches.size(); ++i)
    {
        const auto [blend, first] = batches[i];
        // A batch stores only its start, so it ends where the next begins, and the last one at the
        // end of the vertices.
        const std::size_t end = i + 1 < batches.size() ? batches[i + 1].first : vertices.size();
        SDL_SetTextureBlendMode(atlas.get(), blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer.get(), atlas.get(), vertices.data() + first, static_cast<int>(end - first), nullptr,
                           0);
    }
    // Null restores the whole target as the viewport for whatever is drawn next.
    SDL_RenderSetViewport(renderer.get(), nullptr);
}

void GraphicsDevice::Present()
{
    SDL_RenderPresent(renderer.get());
}

Bitmap GraphicsDevice::Capture(int width, int height, const std::function<void()>& draw)
{
    // Destroying the texture makes the window the target again, also when `draw` throws.
    const Sdl::Owned<SDL_Texture> target(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    // The target has to be set before `draw` runs, and the pixels below are read while it is still
    // set.
    if (!target || SDL_SetRenderTarget(renderer.get(), target.get()) != 0)
        Sdl::Fail("Cannot take a picture");
    draw();

    Bitmap picture = Bitmap::Filled(width, height);
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.pitch()))
        Sdl::Fail("Cannot take a picture");
    // Whatever alpha the drawing left behind, the picture comes out opaque.
    for (Color32& pixel : picture.pixels)
        pixel.a = SDL_ALPHA_OPAQUE;
    return picture;
}

void GraphicsDevice::Reset()
{
    atlas.reset(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, Atlas::size, Atlas::size));
    if (!atlas)
        Sdl::Fail("Cannot make the sprite atlas");
    // Linear filtering blends neighbouring texels, which is what the atlas's gutters are there
    // for.
    SDL_SetTextureScaleMode(atlas.get(), SDL_ScaleModeLinear);
    // The new texture holds none of the earlier pictures. Clearing voids their coordinates and
    // queues the white patch again for the next Submit.
    Atlas::Shared().Clear();
}

}
