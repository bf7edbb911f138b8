/*
 * Draws canvases and finds what lies under pointers by walking the object tree with a CanvasState.
 * The state is passed down by value, so what one branch changes never reaches its siblings.
 * Drawing takes a parent before its children, while raycasting takes the last child first and the
 * parent last, so the first hit is the frontmost. Both leave nested canvases out of the walk,
 * because each takes its own turn and has StateAt rebuild its state from the root canvas down.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ActiveList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointers.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

namespace Vantra
{

namespace
{

// In pixels: how far outlines and shadows may reach out of a graphic's rectangle without being missed.
constexpr float cullMargin = 64;

// A canvas further down takes its own turn.
bool ContinuesCanvas(const SceneObject& child)
{
    return child.activeSelf() && !child.Peek<Canvas>();
}

CanvasState Modified(CanvasState state, const SceneObject& object)
{
    // Modifiers run in component order, each on the state that the one before it left. Disabled
    // ones change nothing.
    for (const auto& component : object.components())
    {
        const auto* const modifier = As<const CanvasModifier>(component.get());
        if (modifier && modifier->IsActiveAndEnabled())
            modifier->Modify(state);
    }
    return state;
}

CanvasState ChildState(CanvasState state, const SceneObject& child)
{
    // The child's transform has to go in first, because its modifiers, such as one that calls
    // ClipTo, measure in the child's own space.
    state.toPixels = state.toPixels * child.transform().LocalToParent();
    return Modified(state, child);
}

// A screen canvas goes to the picture directly. By way of the world it would tremble whenever the camera moves.
Affine RootToPixels(const Canvas& root, Vector2 pictureSize, const Affine& worldToPixels)
{
    if (root.mode == Canvas::Mode::World)
        return worldToPixels * root.transform().LocalToWorld();
    // The origin is the middle of the picture. On a 1080 by 1920 screen ScreenSize is 540 by 960,
    // so a picture 1920 high gets 1920 / 960 = 2 pixels to the unit.
    return Affine::FromPose(pictureSize / 2, 0, Vector2::one * (pictureSize.y / Canvas::ScreenSize().y));
}

// The state on an object that is in a canvas.
CanvasState StateAt(const SceneObject& object, const Rect& viewport, const Affine& worldToPixels, bool isDrawing)
{
    // The object must be in a canvas, since the root is dereferenced unchecked. The recursion
    // climbs to that root and applies the modifiers on the way back, outermost first.
    const Canvas& root = *Canvas::RootOf(object);
    if (&root.object() != &object)
        return ChildState(StateAt(*object.parent(), viewport, worldToPixels, isDrawing), object);
    const Affine toPixels = RootToPixels(root, viewport.size(), worldToPixels);
    return Modified({.toPixels = toPixels, .clip = viewport, .isDrawing = isDrawing}, object);
}

Affine WorldToScreen()
{
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera, world units count as screen pixels.
    return camera ? camera->PixelsToWorld(Screen::size()).Inverse() : Affine();
}

CanvasState PointingStateAt(const SceneObject& object)
{
    return StateAt(object, Rect::FromCorners({}, Screen::size()), WorldToScreen(), false);
}

bool CatchesPointers(const std::shared_ptr<Component>& component)
{
    if (!component->IsActiveAndEnabled())
        return false;
    const auto* const graphic = As<const Graphic>(component.get());
    // A graphic has to ask for pointers with raycastTarget, while a handler of clicks or drags
    // catches them just by being there and active.
    return (graphic && graphic->raycastTarget) || As<const IPointerHandler>(component.get()) ||
           As<const IDragHandler>(component.get());
}

// Bit i stands for pixels[i]. A walk takes at most this many.
using PixelSet = std::uint64_t;
constexpr std::size_t pixelsPerWalk = 64;

PixelSet Bit(std::size_t index)
{
    // The index must stay below 64, as a shift by the full width is undefined.
    return PixelSet{1} << index;
}

// Those of `open` that have no hit yet.
PixelSet Unhit(PixelSet open, std::span<SceneObject* const> hits)
{
    for (std::size_t index = 0; index < hits.size(); ++index)
    {
        if (hits[index])
            open &= ~Bit(index);
    }
    return open;
}

// Gives each pixel of `open` the frontmost element in the branch that catches it, as long as it has none.
void RaycastBranch(SceneObject& branch, const CanvasState& state, std::span<const Vector2> pixels, PixelSet open,
                   std::span<SceneObject*> hits)
{
    // Gives up the whole branch, so nothing further down can catch pointers again.
    if (!state.blocksRaycasts)
        return;
    // A pixel outside the clip is closed to the children as well as to the branch itself.
    for (std::size_t index = 0; index < pixels.size(); ++index)
    {
        if (!state.clip.Contains(pixels[index]))
            open &= ~Bit(index);
    }
    // Later children are drawn over earlier ones, so they are asked first. Pixels they catch are
    // closed before the next sibling is tried.
    for (auto next = branch.children().rbegin(); open && next != branch.children().rend(); ++next)
    {
        SceneObject& child = **next;
        if (ContinuesCanvas(child))
        {
            RaycastBranch(child, ChildState(state, child), pixels, open, hits);
            open = Unhit(open, hits);
        }
    }

    const RectTransform* const rect = RectTransform::Of(branch);
    // A transform squashed to no area has no inverse to bring the pixels back with.
    const bool hasArea = Cross(state.toPixels.xAxis, state.toPixels.yAxis) != 0;
    if (!open || !rect || !hasArea || !std::ranges::any_of(branch.components(), CatchesPointers))
        return;
    // Testing in local space keeps the hit exact for a rotated or skewed rectangle, where bounds
    // in pixels would be too large.
    const Affine toLocal = state.toPixels.Inverse();
    for (std::size_t index = 0; index < pixels.size(); ++index)
    {
        if ((open & Bit(index)) && rect->rect().Contains(toLocal.TransformPoint(pixels[index])))
            hits[index] = &branch;
    }
}

bool MayShow(const Graphic& graphic, const CanvasState& state)
{
    const RectTransform* const rect = RectTransform::Of(graphic.object());
    if (!rect)
    {
        Log::ErrorOnce("'" + graphic.object().Path() + "' needs a rect to be drawn on a canvas");
        return false;
    }
    // The margin is doubled because it is added to the full size: a graphic 100 pixels wide is
    // tested as 228, with 64 more on either side.
    const Rect bounds = BoundsOf(rect->rect(), state.toPixels);
    return graphic.color().a > 0 &&
           Rect::FromCenter(bounds.center(), bounds.size() + Vector2::one * (2 * cullMargin)).Overlaps(state.clip);
}

}

EnumNames<Canvas::Mode> NamesOf(Canvas::Mode)
{
    return {{"Screen", Canvas::Mode::Screen}, {"World", Canvas::Mode::World}};
}

float Canvas::ScaleFactor()
{
    const Vector2 screen = Screen::size();
    // The smaller ratio keeps both sides at or above the reference. A 1080 by 2400 screen gives
    // min(2, 2.5) = 2, so ScreenSize is 540 by 1200 and the height has grown.
    return std::min(screen.x / referenceSize.x, screen.y / referenceSize.y);
}

Vector2 Canvas::ScreenSize()
{
    return Screen::size() / ScaleFactor();
}

Canvas* Canvas::RootOf(const SceneObject& object)
{
    Canvas* root = nullptr;
    for (const Transform* each = &object.transform(); each; each = each->parent())
    {
        // Each canvas found further up replaces the last one, which leaves the outermost.
        if (Canvas* const canvas = each->object().Peek<Canvas>())
            root = canvas;
    }
    return root;
}

Affine Canvas::LocalToScreen(const SceneObject& object)
{
    // An object in no canvas is seen through the main camera instead.
    return RootOf(object) ? PointingStateAt(object).toPixels : WorldToScreen() * object.transform().LocalToWorld();
}

Ref<SceneObject> Canvas::Raycast(Vector2 pixel)
{
    return Raycast(std::span(&pixel, 1)).front();
}

std::vector<Ref<SceneObject>> Canvas::Raycast(std::span<const Vector2> pixels)
{
    std::vector<Canvas*> canvases = ActiveList<Canvas>::All();
    // The arguments are swapped to put the canvas drawn last, the frontmost, at the beginning.
    std::ranges::sort(canvases, [](const Canvas* a, const Canvas* b) { return b->IsDrawnBefore(*a); });
    std::vector<SceneObject*> hits(pixels.size());
    for (std::size_t first = 0; first < pixels.size(); first += pixelsPerWalk)
    {
        const std::size_t count = std::min(pixelsPerWalk, pixels.size() - first);
        const auto some = pixels.subspan(first, count);
        const auto theirHits = std::span(hits).subspan(first, count);
        // Three pixels give 0b1000 - 1 = 0b111. A full walk needs its own case because Bit(64)
        // would shift too far.
        const PixelSet all = count == pixelsPerWalk ? ~PixelSet{0} : Bit(count) - 1;
        // Canvases further back are only asked about pixels still without a hit, and the loop ends
        // once there are none.
        for (auto canvas = canvases.begin(); canvas != canvases.end() && Unhit(all, theirHits); ++canvas)
            RaycastBranch((*canvas)->object(), PointingStateAt((*canvas)->object()), some, Unhit(all, theirHits),
                          theirHits);
    }
    return {hits.begin(), hits.end()};
}

void Canvas::AnnounceMoves()
{
    for (Canvas* const canvas : ActiveList<Canvas>::All())
    {
        // Nested canvases and those in the world are passed over, as they do not take their pose
        // from the screen.
        RectTransform* const rect = RectTransform::Of(canvas->object());
        if (!rect || !canvas->CoversScreen())
            continue;
        const Pose pose = canvas->WorldPose();
        // Both exchanges run before either result is tested. Inside the condition, a move would
        // skip the second one and leave the old size to be announced again next time.
        const bool moved = std::exchange(canvas->announcedPose, pose) != pose;
        const bool resized = std::exchange(canvas->announcedSize, ScreenSize()) != ScreenSize();
        if (moved || resized)
            rect->NotifyChanged();
    }
}

void Canvas::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    fields("mode", mode);
    fields("worldCamera", worldCamera);
}

void Canvas::OnEnable()
{
    Drawable::OnEnable();
    ActiveList<Canvas>::Join(*this);
}

void Canvas::OnDisable()
{
    Drawable::OnDisable();
    ActiveList<Canvas>::Leave(*this);
}

void Canvas::Draw(DrawList& list)
{
    // Starting from StateAt lets a nested canvas keep the clip, tint and transforms of the
    // elements above it, though it is drawn apart from them.
    DrawBranch(object(), StateAt(object(), list.viewport(), list.worldToPixels(), true), list);
}

bool Canvas::CoversScreen() const
{
    return mode == Mode::Screen && RootOf(object()) == this;
}

Canvas::Pose Canvas::WorldPose() const
{
    const Camera* const camera = worldCamera.Get();
    // A camera inside the canvas would have to follow itself.
    if (!camera || camera->object().IsWithin(object()))
        return {Screen::size() / 2, 0, ScaleFactor()};
    const Transform& view = camera->transform();
    // An orthographic size of 5 shows 10 world units from bottom to top, so with 960 canvas units
    // the scale is 10 / 960, about 0.0104.
    return {view.position(), view.rotation(), 2 * camera->orthographicSize / ScreenSize().y};
}

void Canvas::DrawBranch(const SceneObject& branch, const CanvasState& state, DrawList& list)
{
    // An invisible or fully clipped branch is dropped with all its children.
    if (state.tint.a <= 0 || state.clip.width <= 0 || state.clip.height <= 0)
        return;
    for (const auto& component : branch.components())
    {
        auto* const graphic = As<Graphic>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled() || !MayShow(*graphic, state))
            continue;
        // BuildMesh empties the stream first, so one buffer serves every graphic of the canvas.
        // The inherited tint goes into the paint, not the vertices.
        graphic->BuildMesh(stream, state.toPixels);
        list.Add(stream, state.toPixels, Paint::Of(state.tint, graphic->material.get()), state.clip);
    }
    for (const auto& child : branch.children())
    {
        if (ContinuesCanvas(*child))
            DrawBranch(*child, ChildState(state, *child), list);
    }
}

}
