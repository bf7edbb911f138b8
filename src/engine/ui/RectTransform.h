#pragma once

#include "engine/render/Insets.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace Vantra
{

class Canvas;

// Two points of the parent's rectangle, as shares of its size, and the pivot that suits them.
struct Anchors
{
    Vector2 min{0.5f, 0.5f};
    Vector2 max{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
};

// Written as a name such as "top-left" or "stretch", as [x, y], or as [xMin, yMin, xMax, yMax].
template <>
struct FieldCodec<Anchors>
{
    static void Load(Anchors& value, const DataNode& node, SceneObject*);
    static std::string Print(const Anchors& value);
};

// The transform of an interface element: a rectangle hung from anchors in its parent's rectangle, with its pivot at the
// local origin. Nothing is cached, so every answer is current, on inactive objects too.
class RectTransform final : public Transform
{
public:
    // Null when the object has a plain transform.
    static RectTransform* Of(const SceneObject& object) { return As<RectTransform>(&object.transform()); }
    // Throws NullReference when the component's object has a plain transform.
    static RectTransform& Of(const Component& component);

    // These keep the anchored position and the size delta, so the rectangle moves.
    Vector2 anchorMin() const { return anchors.min; }
    Vector2 anchorMax() const { return anchors.max; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return _pivot.value_or(anchors.pivot); }
    void SetPivot(Vector2 value);

    // Of the pivot, from its place between the anchors.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // The size less the distance between the anchors.
    Vector2 sizeDelta() const;
    void SetSizeDelta(Vector2 value);

    // Of the bottom left and top right corners, from their anchors. Setting one leaves the other corner in place.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value) { SetOffsets(value, offsetMax()); }
    void SetOffsetMax(Vector2 value) { SetOffsets(offsetMin(), value); }
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 size() const;
    // Keeps the anchors.
    void SetSize(Vector2 value);
    // In local space.
    Rect rect() const;
    // Bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> WorldCorners() const;

    // Null unless the parent has a rectangle.
    RectTransform* parentRect() const;

    Vector2 localPosition() const override;
    void SetLocalPosition(Vector2 value) override;
    float localRotation() const override;
    Vector2 localScale() const override;

    void Describe(Fields& fields) override;

private:
    // From the anchors, the parent's rectangle and the canvas.
    bool DerivesPose() const override { return true; }
    friend class Canvas;

    const Canvas* ScreenCanvas() const;
    Rect ParentArea() const;
    Vector2 PivotAnchor() const;
    Vector2 AnchorPoint() const;
    void FoldMargins();

    Anchors anchors;
    std::optional<Vector2> _pivot;
    Vector2 _sizeDelta;
    // Authored only. The first write folds them into the position and the size.
    Insets margins;
};

}
