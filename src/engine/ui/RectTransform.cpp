/*
 * Works out an element's rectangle and pose from its anchors, pivot and size delta and the
 * parent's rectangle, climbing the parents at each query. Where a canvas on the same object covers
 * the screen, size, rectangle and pose come from that canvas instead. Authored margins lie on top
 * of the stored position and size until a setter folds them in, so the code reads both through
 * anchoredPosition and sizeDelta, which count the margins, and not from the stored values.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

#include <fmt/core.h>

#include <utility>

namespace Vantra
{

namespace
{

constexpr Anchors At(float x, float y)
{
    // Both anchors and the pivot share the point, so "top-left" hangs the element's own top left
    // corner from the parent's.
    return {{x, y}, {x, y}, {x, y}};
}

constexpr std::pair<std::string_view, Anchors> presets[] = {
    {"center", At(0.5f, 0.5f)},
    {"top", At(0.5f, 1)},
    {"bottom", At(0.5f, 0)},
    {"left", At(0, 0.5f)},
    {"right", At(1, 0.5f)},
    {"top-left", At(0, 1)},
    {"top-right", At(1, 1)},
    {"bottom-left", At(0, 0)},
    {"bottom-right", At(1, 0)},
    {"stretch", {{0, 0}, {1, 1}, {0.5f, 0.5f}}},
    {"stretch-top", {{0, 1}, {1, 1}, {0.5f, 1}}},
    {"stretch-bottom", {{0, 0}, {1, 0}, {0.5f, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}, {0, 0.5f}}},
    {"stretch-right", {{1, 0}, {1, 1}, {1, 0.5f}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}}},
    {"stretch-y", {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}}},
};

}

void FieldCodec<Anchors>::Load(Anchors& value, const DataNode& node, SceneObject*)
{
    if (node.IsList())
    {
        const auto& items = node.Items();
        if (items.size() != 2 && items.size() != 4)
            node.Fail("needs a name, [x, y] or [xMin, yMin, xMax, yMax]");
        // With two items, size() - 2 is 0, so [0.5, 1] serves as both min and max. With four, the
        // last two are the max. A list sets no pivot, which leaves the default centre.
        value = {{items[0].AsFloat(), items[1].AsFloat()}, {items[items.size() - 2].AsFloat(), items.back().AsFloat()}};
        return;
    }

    std::string choices;
    for (const auto& [name, preset] : presets)
    {
        if (name == node.AsText())
        {
            value = preset;
            return;
        }
        choices.append(" ").append(name);
    }
    node.Fail("needs a list of numbers or one of" + choices);
}

std::string FieldCodec<Anchors>::Print(const Anchors& value)
{
    return fmt::format("[{}, {}, {}, {}]", value.min.x, value.min.y, value.max.x, value.max.y);
}

RectTransform& RectTransform::Of(const Component& component)
{
    RectTransform* const rect = Of(component.object());
    if (!rect)
        throw NullReference("'" + component.object().Path() + "' needs a rect for its " + TypeName(typeid(component)));
    return *rect;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    if (anchors.min.IsExactly(min) && anchors.max.IsExactly(max))
        return;
    // What the margins add depends on the anchors, so they must be folded while the old ones still
    // hold. The same goes for the pivot in SetPivot.
    FoldMargins();
    anchors.min = min;
    anchors.max = max;
    NotifyChanged();
}

void RectTransform::SetPivot(Vector2 value)
{
    FoldMargins();
    _pivot = value;
    NotifyChanged();
}

// The base class's position holds the anchored one.
Vector2 RectTransform::anchoredPosition() const
{
    // Example: anchors from 0 to 1, pivot 0.5, margins of 10 left and 30 right, nothing else
    // stored. The position is 10 - 40 * 0.5 = -10 and the size delta is -40, so the offsets come
    // out as 10 and -30.
    return Transform::localPosition() + Vector2{margins.left, margins.bottom} - margins.total() * PivotAnchor();
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    // Margins left in place would be added to the new value when it is read back.
    FoldMargins();
    Transform::SetLocalPosition(value);
}

Vector2 RectTransform::sizeDelta() const
{
    return _sizeDelta - margins.total() * (anchors.max - anchors.min);
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    FoldMargins();
    if (!std::exchange(_sizeDelta, value).IsExactly(value))
        NotifyChanged();
}

Vector2 RectTransform::offsetMin() const
{
    return anchoredPosition() - sizeDelta() * pivot();
}

Vector2 RectTransform::offsetMax() const
{
    return offsetMin() + sizeDelta();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max)
{
    // Undoes offsetMin and offsetMax: 10 and -30 with a pivot of 0.5 give a size delta of -40 and
    // a position of 10 - 20 = -10.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * pivot());
}

Vector2 RectTransform::size() const
{
    if (ScreenCanvas())
        return Canvas::ScreenSize();
    const Vector2 span = anchors.max - anchors.min;
    // Anchors that coincide need nothing from the parent, which saves the climb. Spread from 0 to
    // 1 in a parent 800 wide, a size delta of -40 gives 760.
    return span.IsExactly(Vector2::zero) ? sizeDelta() : ParentArea().size() * span + sizeDelta();
}

void RectTransform::SetSize(Vector2 value)
{
    SetSizeDelta(value - ParentArea().size() * (anchors.max - anchors.min));
}

Rect RectTransform::rect() const
{
    if (ScreenCanvas())
        return Rect::FromCenter(Vector2::zero, Canvas::ScreenSize());
    const Vector2 extent = size();
    // Puts the pivot at the origin: a width of 200 with a pivot of 0.25 runs from -50 to 150.
    return {-extent.x * pivot().x, -extent.y * pivot().y, extent.x, extent.y};
}

std::array<Vector2, 4> RectTransform::WorldCorners() const
{
    const Rect local = rect();
    const Affine pose = LocalToWorld();
    return {pose.TransformPoint(local.min()), pose.TransformPoint({local.x, local.yMax()}),
            pose.TransformPoint(local.max()), pose.TransformPoint({local.xMax(), local.y})};
}

RectTransform* RectTransform::parentRect() const
{
    return As<RectTransform>(parent());
}

Vector2 RectTransform::localPosition() const
{
    const Canvas* const canvas = ScreenCanvas();
    if (!canvas)
        return AnchorPoint() + anchoredPosition();
    // The canvas dictates a world pose, so the parent's own is taken out here, and likewise from
    // rotation and scale below.
    const Vector2 world = canvas->WorldPose().position;
    return parent() ? parent()->InverseTransformPoint(world) : world;
}

void RectTransform::SetLocalPosition(Vector2 value)
{
    SetAnchoredPosition(value - AnchorPoint());
}

float RectTransform::localRotation() const
{
    const Canvas* const canvas = ScreenCanvas();
    if (!canvas)
        return Transform::localRotation();
    return Repeat(canvas->WorldPose().rotation - (parent() ? parent()->rotation() : 0), 360);
}

Vector2 RectTransform::localScale() const
{
    const Canvas* const canvas = ScreenCanvas();
    if (!canvas)
        return Transform::localScale();
    const Vector2 inherited = parent() ? parent()->scale() : Vector2::one;
    // A parent scale of 0 cannot be undone, and 1 avoids dividing by it.
    const auto undo = [](float scale) { return scale != 0 ? 1 / scale : 1; };
    return Vector2{undo(inherited.x), undo(inherited.y)} * canvas->WorldPose().scale;
}

void RectTransform::Describe(Fields& fields)
{
    Transform::Describe(fields);
    fields("anchor", anchors);
    fields("pivot", _pivot);
    // This is the size delta: on stretched anchors, 0 means as large as the parent.
    fields("size", _sizeDelta);
    fields("margins", margins);
}

// The canvas on this object, if it sets the rectangle.
const Canvas* RectTransform::ScreenCanvas() const
{
    const Canvas* const canvas = object().Peek<Canvas>();
    return canvas && canvas->CoversScreen() ? canvas : nullptr;
}

Rect RectTransform::ParentArea() const
{
    const RectTransform* const above = parentRect();
    return above ? above->rect() : Rect();
}

// The point between the anchors that answers to the pivot, as shares of the parent's size.
Vector2 RectTransform::PivotAnchor() const
{
    return anchors.min + (anchors.max - anchors.min) * pivot();
}

Vector2 RectTransform::AnchorPoint() const
{
    const Rect area = ParentArea();
    // The parent's minimum is rarely 0: for a width of 800 and a centred pivot it is -400, so a
    // share of 1 lands at 400.
    return area.min() + area.size() * PivotAnchor();
}

void RectTransform::FoldMargins()
{
    if (margins == Insets())
        return;
    // Both values must be read before the margins are cleared. The base class's setter is named
    // outright because the override would subtract the anchor point.
    const Vector2 position = anchoredPosition();
    _sizeDelta = sizeDelta();
    margins = {};
    Transform::SetLocalPosition(position);
}

}
