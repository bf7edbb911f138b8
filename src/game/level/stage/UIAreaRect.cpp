/*
 * Measures a rectangle of the UI and converts it into world, canvas-share and camera coordinates,
 * with its aspect held within a range. UpdateParameters caches the position and sizes, and lays
 * the optional frame over the clamped area. The rectangle getters don't use that cache but measure
 * the corners anew. They build on each other: the world rectangle gives the share of the canvas,
 * and that share is applied to the camera's view.
 */
#include "game/level/stage/UIAreaRect.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "kit/utilities/math/Vectors.h"

namespace Hexpop
{

UIAreaRect& UIAreaRect::FieldRect()
{
    const auto area = GetByID<UIAreaRect>("FieldRect");
    if (!area)
        throw NullReference("The scene has no field area with the ID 'FieldRect'");
    area->UpdateParameters();
    return *area;
}

void UIAreaRect::UpdateParameters()
{
    const RectTransform& own = RectTransform::Of(*this);
    _position = own.anchoredPosition();
    _screenSize = Ref(own.parentRect())->size();
    _size = FixAspectRatio(own.size());
    if (!fixedEdges)
        return;

    // The frame shows only when clamping has changed the size. While it is hidden its layout is
    // left as it was.
    fixedEdges->object().SetActive(_size != own.size());
    if (!fixedEdges->object().activeSelf())
        return;
    constexpr Vector2 middle{0.5f, 0.5f};
    fixedEdges->SetPivot(own.pivot());
    fixedEdges->SetAnchors(middle, middle);
    fixedEdges->SetPosition(own.position());
    fixedEdges->SetSize(_size);
}

Vector2 UIAreaRect::FixAspectRatio(Vector2 size) const
{
    // A window squeezed flat leaves the area no room at all. Any real size keeps the camera's figures finite.
    if (size.x <= 0 || size.y <= 0)
        size = Vector2::one;

    const float aspect = size.x / size.y;
    if (aspectRatioRange.IsInRange(aspect))
        return size;
    const float allowed = aspectRatioRange.Clamp(aspect);
    // Too wide keeps the height, too tall keeps the width, so the result never outgrows the input.
    // With a range of 0.5 to 1, 300 x 200 becomes 200 x 200, and 100 x 400 becomes 100 x 200.
    return aspect > allowed ? Vector2{size.y * allowed, size.y} : Vector2{size.x, size.x / allowed};
}

Rect UIAreaRect::FixAspectRatio(const Rect& rect) const
{
    return Resize(rect, FixAspectRatio(rect.size()));
}

Rect UIAreaRect::GetWorldRect() const
{
    const auto corners = RectTransform::Of(*this).WorldCorners();
    return FixAspectRatio(Rect::FromCorners(corners[0], corners[2]));
}

Rect UIAreaRect::GetScreenRect() const
{
    const RectTransform& canvas = RectTransform::Of(*object().GetInParent<Canvas>());
    // Local coordinates start at the canvas's pivot, so adding the pivot moves the origin to the
    // lower left corner. On a canvas 200 wide with its pivot at 0.5, a local x of -50 gives -0.25
    // + 0.5 = 0.25.
    const auto share = [&](Vector2 world) {
        const Vector2 local = canvas.InverseTransformPoint(world);
        return Vector2{local.x / canvas.size().x, local.y / canvas.size().y} + canvas.pivot();
    };
    const Rect world = GetWorldRect();
    return FixAspectRatio(Rect::FromCorners(share(world.min()), share(world.max())));
}

Rect UIAreaRect::GetCameraRect(const Camera& camera) const
{
    // The orthographic size is half the height of the view. A size of 5 at an aspect of 0.5 gives
    // a view of 5 x 10.
    const Vector2 view = Vector2{camera.aspect(), 1} * (2 * camera.orthographicSize);
    const Vector2 corner = camera.transform().position() - view / 2;
    const Rect screen = GetScreenRect();
    return FixAspectRatio(Rect::FromCorners(corner + screen.min() * view, corner + screen.max() * view));
}

void UIAreaRect::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields("hideImage", hideImage);
    fields("aspectRatioRange", aspectRatioRange);
    fields("fixedEdges", fixedEdges);
}

void UIAreaRect::OnCreate()
{
    Behaviour::OnCreate();
    // Only the image is disabled. The object stays active, so its rectangle can still be measured.
    if (const auto image = object().Get<Image>(); image && hideImage)
        image->SetEnabled(false);
}

}
