#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "services/Services.h"

namespace Hexpop
{

// Lays its object's children out in cells of one size. It does so once each time it is enabled, then disables itself.
class MyGrid : public Component
{
public:
    enum class Arrangement
    {
        Horizontal,
        Vertical,
        // Each child moves to the nearest cell.
        CellSnap
    };

    enum class Sorting
    {
        None,
        Alphabetic,
        Horizontal,
        Vertical,
        Custom
    };

    // The point of the block that lies at the grid's origin. Row by row.
    enum class Pivot
    {
        TopLeft,
        Top,
        TopRight,
        Left,
        Center,
        Right,
        BottomLeft,
        Bottom,
        BottomRight
    };

    using Children = std::vector<Ref<Transform>>;

    // Each tells whether `a` comes before `b`.
    static bool SortByName(const Ref<Transform>& a, const Ref<Transform>& b);
    static bool Inv_SortByName(const Ref<Transform>& a, const Ref<Transform>& b) { return SortByName(b, a); }
    static bool SortHorizontal(const Ref<Transform>& a, const Ref<Transform>& b);
    static bool SortVertical(const Ref<Transform>& a, const Ref<Transform>& b);

    static bool GetActive(const Ref<SceneObject>& go) { return go && go->activeInHierarchy(); }
    // From (0, 0) at the bottom left to (1, 1).
    static Vector2 GetPivotOffset(Pivot pivot);

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    bool isInverseSorting = false;
    Pivot pivot = Pivot::TopLeft;
    // 0 or less gives one endless line.
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    bool hideInactive = false;
    // Turns Sorting::None into Alphabetic at the next layout.
    bool sorted = false;
    Event<> onReposition;
    std::function<bool(const Ref<Transform>&, const Ref<Transform>&)> onCustomSort;

    // True asks for a layout in the next frame.
    void SetRepositionNow(bool value);
    virtual void Reposition();

    // In layout order.
    Children GetChildList() const;
    Ref<Transform> GetChild(int index) const;
    // -1 when it is not in the list.
    int GetIndex(const Ref<Transform>& trans) const;

    void AddChild(const Ref<Transform>& trans, bool sort = true);
    // Closes the gap. `t` stays a child, so the next layout includes it again.
    bool RemoveChild(const Ref<Transform>& t);

    void Describe(Fields& fields) override;

protected:
    virtual void Init() { mInitDone = true; }
    // The order for Sorting::Custom when there is no `onCustomSort`.
    virtual void Sort(Children& /*list*/) const {}
    virtual void ResetPosition(const Children& list);

    void Start() override { Update(); }
    void Update() override;

private:
    bool mInitDone = false;
};

EnumNames<MyGrid::Arrangement> NamesOf(MyGrid::Arrangement);
EnumNames<MyGrid::Sorting> NamesOf(MyGrid::Sorting);
EnumNames<MyGrid::Pivot> NamesOf(MyGrid::Pivot);

}
