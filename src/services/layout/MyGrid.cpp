/*
 * Lays out an object's children in rows, in columns or on the nearest grid points. Reposition
 * gathers them with GetChildList, which filters and sorts, and hands the list to ResetPosition,
 * which computes the places and shifts them for the pivot. Update does this once and disables the
 * component, so enabling it again is the way to ask for another pass. AddChild and RemoveChild lay
 * out at once instead.
 */
#include "services/layout/MyGrid.h"

#include "kit/utilities/collections/Collections.h"
#include "kit/utilities/text/Strings.h"

#include <cmath>

namespace Hexpop
{

namespace
{

float Snap(float coordinate, float cellSize)
{
    // With a cell of 50, 130 gives 2.6, rounds to 3 and lands on 150. A size of zero or less keeps
    // the coordinate and avoids a division by zero.
    return cellSize > 0 ? std::nearbyint(coordinate / cellSize) * cellSize : coordinate;
}

}

bool MyGrid::SortByName(const Ref<Transform>& a, const Ref<Transform>& b)
{
    return InvariantLess()(a->object().name, b->object().name);
}

bool MyGrid::SortHorizontal(const Ref<Transform>& a, const Ref<Transform>& b)
{
    return a->localPosition().x < b->localPosition().x;
}

bool MyGrid::SortVertical(const Ref<Transform>& a, const Ref<Transform>& b)
{
    // Y grows upwards, so the greater value comes first to order from top to bottom.
    return a->localPosition().y > b->localPosition().y;
}

Vector2 MyGrid::GetPivotOffset(Pivot pivot)
{
    constexpr int pivotsInRow = 3;
    // Relies on the pivots being numbered row by row from the top, three to a row. Value 5 gives
    // row 1 and column 2, hence {1, 0.5}.
    const auto [row, column] = std::div(static_cast<int>(pivot), pivotsInRow);
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

void MyGrid::SetRepositionNow(bool value)
{
    // False does nothing; it does not withdraw a pass already asked for.
    if (value)
        SetEnabled(true);
}

void MyGrid::Reposition()
{
    if (!mInitDone && GetActive(&object()))
        Init();
    // The flag works once: it is cleared here and turns into alphabetic order unless another
    // sorting has been chosen.
    if (std::exchange(sorted, false) && sorting == Sorting::None)
        sorting = Sorting::Alphabetic;
    ResetPosition(GetChildList());
    onReposition();
}

MyGrid::Children MyGrid::GetChildList() const
{
    Children list;
    for (const auto& child : object().children())
    {
        if (!hideInactive || child->activeSelf())
            list.emplace_back(&child->transform());
    }

    // Snapping starts from where each child stands, so order has no bearing on it.
    switch (arrangement == Arrangement::CellSnap ? Sorting::None : sorting)
    {
    case Sorting::None:
        break;
    case Sorting::Alphabetic:
        // Stable, so children with equal names keep their order under the parent.
        std::ranges::stable_sort(list, SortByName);
        break;
    case Sorting::Horizontal:
        std::ranges::stable_sort(list, SortHorizontal);
        break;
    case Sorting::Vertical:
        std::ranges::stable_sort(list, SortVertical);
        break;
    case Sorting::Custom:
        if (onCustomSort)
            std::ranges::stable_sort(list, onCustomSort);
        else
            Sort(list);
        break;
    }

    if (isInverseSorting)
        std::ranges::reverse(list);
    return list;
}

Ref<Transform> MyGrid::GetChild(int index) const
{
    // The index counts in the filtered and sorted list, not among the object's raw children.
    return Get(GetChildList(), index);
}

int MyGrid::GetIndex(const Ref<Transform>& trans) const
{
    return IndexOf(GetChildList(), trans);
}

void MyGrid::AddChild(const Ref<Transform>& trans, bool)
{
    if (!trans)
        return;
    // Must come before GetChildList, or the new child would be left out of the layout.
    trans->object().SetParent(&object());
    ResetPosition(GetChildList());
}

bool MyGrid::RemoveChild(const Ref<Transform>& t)
{
    Children list = GetChildList();
    // The child leaves this local list but keeps its parent, so a later Reposition places it again
    // if it is still here.
    if (std::erase(list, t) == 0)
        return false;
    ResetPosition(list);
    return true;
}

void MyGrid::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("arrangement", arrangement);
    fields("sorting", sorting);
    fields("isInverseSorting", isInverseSorting);
    fields("pivot", pivot);
    fields("maxPerLine", maxPerLine);
    fields("cellWidth", cellWidth);
    fields("cellHeight", cellHeight);
    fields("hideInactive", hideInactive);
    fields("sorted", sorted);
}

void MyGrid::ResetPosition(const Children& list)
{
    const int count = static_cast<int>(list.size());
    if (count == 0)
        return;

    // Without a limit all children share one line. Capping at the count keeps a short line from
    // being aligned as if it were full.
    const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
    const auto cell = [this](int place, int line) {
        // For columns, the place within a line runs downwards and the line number runs to the
        // right.
        if (arrangement != Arrangement::Horizontal)
            std::swap(place, line);
        return Vector2{cellWidth * static_cast<float>(place), -cellHeight * static_cast<float>(line)};
    };
    const Vector2 farCorner = cell(perLine - 1, (count - 1) / perLine);
    const Vector2 share = GetPivotOffset(pivot);
    // Seven children, three per row, in cells of 100 by 50 have their far corner at (200, -100). A
    // centred pivot shifts by (100, -50), so the first child lands at (-100, 50). Y is turned
    // round because the share counts from the bottom, while the far corner lies below the start.
    const Vector2 shift{farCorner.x * share.x, farCorner.y * (1 - share.y)};

    for (int index = 0; index < count; ++index)
    {
        const Vector2 now = list[index]->localPosition();
        const Vector2 place = arrangement == Arrangement::CellSnap
                                  ? Vector2{Snap(now.x, cellWidth), Snap(now.y, cellHeight)}
                                  : cell(index % perLine, index / perLine);
        list[index]->SetLocalPosition(place - shift);
    }
}

void MyGrid::Update()
{
    Reposition();
    SetEnabled(false);
}

// The NamesOf functions pair texts with values; a value added to one of these enums has no text
// until it is listed here.
EnumNames<MyGrid::Arrangement> NamesOf(MyGrid::Arrangement)
{
    using enum MyGrid::Arrangement;
    return {{"Horizontal", Horizontal}, {"Vertical", Vertical}, {"CellSnap", CellSnap}};
}

EnumNames<MyGrid::Sorting> NamesOf(MyGrid::Sorting)
{
    using enum MyGrid::Sorting;
    return {{"None", None},
            {"Alphabetic", Alphabetic},
            {"Horizontal", Horizontal},
            {"Vertical", Vertical},
            {"Custom", Custom}};
}

EnumNames<MyGrid::Pivot> NamesOf(MyGrid::Pivot)
{
    using enum MyGrid::Pivot;
    return {{"TopLeft", TopLeft},        {"Top", Top},     {"TopRight", TopRight},     {"Left", Left},
            {"Center", Center},          {"Right", Right}, {"BottomLeft", BottomLeft}, {"Bottom", Bottom},
            {"BottomRight", BottomRight}};
}

}
