/*
 * Keeps the tappable items of a space and finds the one that a tap meant, the nearest within reach
 * that is available in the current control mode.
 */
#include "kit/runtime/controls/Clickables.h"

#include "engine/scene/Transform.h"

#include <algorithm>

namespace Zerith
{

namespace
{

constexpr float tapRadiusPerViewSize = 0.1f;

}

void Clickables::Set(const Ref<IClickable>& item)
{
    if (std::ranges::find(all, item) == all.end())
        all.push_back(item);
}

void Clickables::Remove(const IClickable* item)
{
    std::erase(all, item);
}

void Clickables::Vacuum()
{
    std::erase_if(all, [](const Ref<IClickable>& item) { return !item; });
}

void Clickables::Click(Vector2 position, float camSize) const
{
    // The search is over before the handler runs, so the handler may add or remove items.
    if (const auto item = Nearest(position, camSize, [](IClickable&) { return true; }))
        item->OnClick(controlMode);
}

Ref<IClickable> Clickables::Nearest(Vector2 position, float camSize, bool (*accepts)(IClickable&)) const
{
    Ref<IClickable> nearest;
    float reach = camSize * tapRadiusPerViewSize;
    for (const auto& item : all)
    {
        if (!item || !accepts(*item) || !item->IsAvaliableForClick(controlMode))
            continue;
        const float distance = Distance(item->position(), position);
        // The first match may lie exactly at the limit, later ones must be strictly nearer, so the
        // earlier added wins a tie. With a `camSize` of 5 the reach is 0.5; an item at 0.3 then
        // lowers it to 0.3.
        if (nearest ? distance < reach : distance <= reach)
        {
            nearest = item;
            reach = distance;
        }
    }
    return nearest;
}

Vector2 TransformClickable::position() const
{
    return transform->position();
}

void TransformClickable::OnClick(ControlMode mode)
{
    if (onClick)
        onClick(mode);
}

bool TransformClickable::IsAvaliableForClick(ControlMode mode) const
{
    // Nearest asks this before position(), which needs the transform.
    return transform && (!isAvaliableForClick || isAvaliableForClick(mode));
}

}
