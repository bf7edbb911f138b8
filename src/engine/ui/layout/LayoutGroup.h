#pragma once

#include "engine/ui/layout/Layout.h"

namespace Vantra
{

// Lines up its active children, from the top or from the left.
class LayoutGroup : public LayoutController
{
public:
    enum class Align
    {
        // The top or the left.
        Start,
        Center,
        End,
        // The children fill the room: along the line, in equal parts.
        Stretch
    };

    // The child's rectangle if a group would place it, else null.
    static RectTransform* Member(const SceneObject& child);

    Extent Measure(Axis measured) const;
    void Arrange(Axis arranged) override;

    void Describe(Fields& fields) override;

protected:
    LayoutGroup(Axis axis, Align justify, Align align) : axis(axis), justify(justify), align(align) {}

private:
    std::vector<RectTransform*> Members() const;
    void ArrangeAlong(float room);
    void ArrangeAcross(Axis across, float room);
    void Place(RectTransform& member, Axis placed, float start, float length) const;

    Axis axis;
    Insets padding;
    float spacing = 0;
    // Along the line, and across it.
    Align justify;
    Align align;
};

EnumNames<LayoutGroup::Align> NamesOf(LayoutGroup::Align);

class VerticalLayout final : public LayoutGroup
{
public:
    VerticalLayout() : LayoutGroup(Axis::Vertical, Align::Start, Align::Stretch) {}
};

class HorizontalLayout final : public LayoutGroup
{
public:
    HorizontalLayout() : LayoutGroup(Axis::Horizontal, Align::Center, Align::Center) {}
};

}
