#pragma once

#include "engine/render/Insets.h"
#include "engine/ui/Pointers.h"
#include "kit/ui/scroll/VirtualizedScrollItem.h"

namespace Zerith
{

// A vertical list of any length that makes only as many rows as fit into its rectangle. The first active
// VirtualizedScrollItem below it is the template of the rows.
class VirtualizedScroll : public Behaviour, public IDragHandler
{
public:
    // The share of its speed that a glide loses in a second. At 0 the list stops when it is let go.
    float friction = 0.5f;
    float itemHeight = 50;
    float spacing = 10;
    Insets padding;

    // How far the list has moved from its top.
    float position() const { return _position; }

    void ProvideSource(ScrollRecords list);
    // Asks the template for the records again.
    void Refresh();
    // Moves the list up by `deltaY` and lays the rows out.
    void UpdateChilds(float deltaY);

    void Initialize() override;
    void OnBeginDrag(const PointerEvent&) override { drag = true; }
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void Describe(Fields& fields) override;

protected:
    void OnDisable() override { infos.reset(); }

private:
    static constexpr int noRecord = -1;

    struct Row
    {
        Ref<VirtualizedScrollItem> item;
        int index = noRecord;
    };

    void ShowSource(std::optional<ScrollRecords> list);
    void SetupItem(const Ref<VirtualizedScrollItem>& item);
    Row& RowFor(int index);
    Coroutine Gliding(float velocity);

    std::vector<Row> childs;
    std::optional<ScrollRecords> infos;
    Ref<VirtualizedScrollItem> originalItem;
    float _position = 0;
    bool drag = false;
};

}
