#include "kit/ui/scroll/VirtualizedScroll.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Zerith
{

namespace
{

// In units a second.
constexpr float slowestGlide = 1;

}

void VirtualizedScroll::ProvideSource(ScrollRecords list)
{
    ShowSource(std::move(list));
}

void VirtualizedScroll::Refresh()
{
    ShowSource(std::nullopt);
}

void VirtualizedScroll::ShowSource(std::optional<ScrollRecords> list)
{
    infos = std::move(list);
    for (Row& row : childs)
        row.index = noRecord;
    UpdateChilds(0);
}

void VirtualizedScroll::UpdateChilds(float deltaY)
{
    if (!originalItem)
        return;
    if (!infos)
        infos = originalItem->SourceProvider();
    if (!infos)
        return;

    const Vector2 area = RectTransform::Of(*this).size();
    const int count = static_cast<int>(infos->size());
    const float step = itemHeight + spacing;
    const float range = step * static_cast<float>(count) - spacing + padding.top + padding.bottom - area.y;
    _position = Clamp(_position + deltaY, 0.f, std::max(range, 0.f));

    const int first = FloorToInt((_position - padding.top) / step);
    const int start = std::max(first, 0);
    const int end = std::min(count, first + CeilToInt(area.y / step) + 1);

    // Rows are freed before any is taken, so that a long jump needs no new ones.
    for (Row& row : childs)
    {
        if (row.index < start || row.index >= end)
            row.index = noRecord;
    }
    for (int index = start; index < end; ++index)
    {
        RectTransform& rect = RectTransform::Of(*RowFor(index).item);
        rect.SetAnchoredPosition({padding.left, _position - padding.top - step * static_cast<float>(index)});
        rect.SetSize({area.x - padding.left - padding.right, itemHeight});
    }
    for (const Row& row : childs)
        row.item->object().SetActive(row.index != noRecord);
}

VirtualizedScroll::Row& VirtualizedScroll::RowFor(int index)
{
    if (const auto holder = std::ranges::find(childs, index, &Row::index); holder != childs.end())
        return *holder;

    if (std::ranges::find(childs, noRecord, &Row::index) == childs.end())
        SetupItem(originalItem->object().Clone(&object())->Get<VirtualizedScrollItem>());
    Row& row = *std::ranges::find(childs, noRecord, &Row::index);
    row.index = index;
    row.item->UpdateInfo(infos->at(index));
    return row;
}

void VirtualizedScroll::SetupItem(const Ref<VirtualizedScrollItem>& item)
{
    constexpr Vector2 topLeft{0, 1};

    item->scroll = this;
    item->object().SetParent(&object(), Keep::LocalPose);
    RectTransform& rect = RectTransform::Of(*item);
    rect.SetAnchors(topLeft, topLeft);
    rect.SetPivot(topLeft);
    rect.ResetLocal();
    childs.push_back({item});
}

void VirtualizedScroll::Initialize()
{
    Behaviour::Initialize();
    originalItem = object().GetInChildren<VirtualizedScrollItem>();
    if (!originalItem)
        return;
    originalItem->object().SetActive(false);
    SetupItem(originalItem);
    UpdateChilds(0);
}

void VirtualizedScroll::OnDrag(const PointerEvent& pointer)
{
    UpdateChilds(pointer.DeltaIn(object()).y);
}

void VirtualizedScroll::OnEndDrag(const PointerEvent& pointer)
{
    drag = false;
    if (friction > 0 && Time::unscaledDeltaTime() > 0)
        StartCoroutine(Gliding(pointer.DeltaIn(object()).y / Time::unscaledDeltaTime()));
}

void VirtualizedScroll::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields("friction", friction);
    fields("itemHeight", itemHeight);
    fields("spacing", spacing);
    fields("padding", padding);
}

Coroutine VirtualizedScroll::Gliding(float velocity)
{
    while (!drag && std::abs(velocity) >= slowestGlide)
    {
        UpdateChilds(velocity * Time::unscaledDeltaTime());
        velocity -= velocity * Clamp01(friction * Time::unscaledDeltaTime());
        co_yield nextFrame;
    }
}

}
