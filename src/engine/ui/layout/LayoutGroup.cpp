/*
 * Lines up members along one axis and aligns them across it. Measure combines the members' wishes
 * into the room that the group asks for, adding them along the line and taking the largest across
 * it. Arrange goes the other way: it takes the size that the group has, less its padding, and
 * shares it out through ArrangeAlong or ArrangeAcross, both of which end in Place.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

#include <algorithm>

namespace Vantra
{

namespace
{

// The share of the spare room that comes before the content.
float LeadingShare(LayoutGroup::Align align)
{
    return align == LayoutGroup::Align::Center ? 0.5f : align == LayoutGroup::Align::End ? 1 : 0;
}

}

EnumNames<LayoutGroup::Align> NamesOf(LayoutGroup::Align)
{
    using enum LayoutGroup::Align;
    return {{"Start", Start}, {"Center", Center}, {"End", End}, {"Stretch", Stretch}};
}

// Measuring, arranging and the check for changes all choose the children through this, so they
// agree on who takes part. A child without a RectTransform gives null as well.
RectTransform* LayoutGroup::Member(const SceneObject& child)
{
    if (!child.activeSelf())
        return nullptr;
    const LayoutElement* const element = child.Peek<LayoutElement>();
    return element && element->enabled() && element->ignoreLayout ? nullptr : RectTransform::Of(child);
}

// The flexible share stays zero: members that stretch do not make their group stretch. A
// LayoutElement on the group's own object can ask for that.
Extent LayoutGroup::Measure(Axis measured) const
{
    const auto combine = [&](float sum, float length) {
        return measured == axis ? sum + length : std::max(sum, length);
    };
    const std::vector<RectTransform*> members = Members();
    Extent total;
    for (const RectTransform* const member : members)
    {
        const Extent extent = Layout::Measure(*member, measured);
        total = {combine(total.min, extent.min), combine(total.preferred, extent.preferred)};
    }
    // An empty group is kept out, because its size less one would wrap around to a huge number.
    // Members of 50, 30 and 20 with a spacing of 10 and a total padding of 16 ask for 136 along
    // the line; across it they would ask for 66.
    const float gaps = measured == axis && !members.empty() ? spacing * static_cast<float>(members.size() - 1) : 0;
    const float fixed = gaps + Along(padding.total(), measured);
    return {total.min + fixed, total.preferred + fixed};
}

void LayoutGroup::Arrange(Axis arranged)
{
    const float room = Along(RectTransform::Of(*this).size() - padding.total(), arranged);
    arranged == axis ? ArrangeAlong(room) : ArrangeAcross(arranged, room);
}

void LayoutGroup::Describe(Fields& fields)
{
    LayoutController::Describe(fields);
    fields("padding", padding);
    fields("spacing", spacing);
    fields("justify", justify);
    fields("align", align);
}

std::vector<RectTransform*> LayoutGroup::Members() const
{
    std::vector<RectTransform*> members;
    for (const auto& child : object().children())
    {
        if (RectTransform* const member = Member(*child))
            members.push_back(member);
    }
    return members;
}

void LayoutGroup::ArrangeAlong(float room)
{
    const std::vector<RectTransform*> members = Members();
    if (members.empty())
        return;
    room -= spacing * static_cast<float>(members.size() - 1);

    std::vector<Extent> extents;
    Extent total;
    for (const RectTransform* const member : members)
    {
        // Equal shares and no wishes, so the members' own sizes do not matter.
        const Extent extent = justify == Align::Stretch ? Extent{0, 0, 1} : Layout::Measure(*member, axis);
        extents.push_back(extent);
        total = {total.min + extent.min, total.preferred + extent.preferred, total.flexible + extent.flexible};
    }

    // Short of room, all give way towards their least size together. What is left over goes to the flexible ones.
    const float comfort = InverseLerp(total.min, total.preferred, room);
    // Take minimums of 40 and 20 and preferred lengths of 100 and 60. A room of 110 gives a
    // comfort of 0.5, lengths of 70 and 40, and nothing spare; a room of 200 gives the preferred
    // lengths and 40 spare.
    const float spare = room - Lerp(total.min, total.preferred, comfort);
    const bool flexes = total.flexible > 0 && spare > 0;
    // Flexible members use up the spare room, so there is none to put in front. Below the minimum,
    // spare is negative and the line overflows by its alignment: at -20, Center starts at -10.
    float start = flexes ? 0 : spare * LeadingShare(justify);
    for (std::size_t i = 0; i < members.size(); ++i)
    {
        const auto [min, preferred, flexible] = extents[i];
        const float length = Lerp(min, preferred, comfort) + (flexes ? spare * flexible / total.flexible : 0);
        Place(*members[i], axis, start, length);
        start += length + spacing;
    }
}

void LayoutGroup::ArrangeAcross(Axis across, float room)
{
    for (RectTransform* const member : Members())
    {
        // A stretched member counts as flexible and takes the whole room. Others keep between
        // their minimum and preferred length: in a room of 80, one with 20 and 50 gets 50, and
        // Center starts it at 15.
        const Extent extent = align == Align::Stretch ? Extent{0, 0, 1} : Layout::Measure(*member, across);
        const float length =
            extent.flexible > 0 ? std::max(room, extent.min) : Clamp(room, extent.min, extent.preferred);
        Place(*member, across, (room - length) * LeadingShare(align), length);
    }
}

// `start` counts from the padding at the left or at the top.
void LayoutGroup::Place(RectTransform& member, Axis placed, float start, float length) const
{
    Vector2 size = member.size();
    Along(size, placed) = length;
    member.SetSize(size);

    const Rect area = padding.Shrink(RectTransform::Of(*this).rect());
    // Heights grow upwards but start counts down from the top. With the top at 100, a start of 10
    // and a length of 30, the low edge is 60, and a pivot of 0.5 puts the position at 75.
    const float lowEdge = placed == Axis::Horizontal ? area.x + start : area.yMax() - start - length;
    Vector2 position = member.localPosition();
    Along(position, placed) = lowEdge + length * Along(member.pivot(), placed);
    member.SetLocalPosition(position);
}

}
