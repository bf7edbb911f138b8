/*
 * Tells items when they enter or leave the camera's view. An item is decided once when it
 * subscribes, or when the camera is caught if that comes later; after that, ToWork compares the
 * remembered state in `visible` with the measured one and reports the changes.
 */
#include "kit/runtime/spaces/VisibilitySpecifiedJob.h"

#include "kit/runtime/spaces/Space.h"
#include "kit/runtime/spaces/SpacePhysicalItem.h"

namespace Zerith
{

namespace
{

// An item stays visible a little farther out than where it appears, so that it does not flicker at the edge.
constexpr float appearMargin = 1.1f;
constexpr float vanishMargin = 1.2f;

}

bool VisibilitySpecifiedJob::IsSuitable(Object& subscriber)
{
    auto* const item = As<IVisibilitySpecified>(&subscriber) ? As<SpacePhysicalItem>(&subscriber) : nullptr;
    if (!item)
        return false;
    // Without a camera the item still joins, and CatchInSpace decides it later.
    if (camera)
        Decide(*item);
    return true;
}

void VisibilitySpecifiedJob::CatchInSpace(Space& space)
{
    space.BlindCatch<IVisibilitySpecifiedCamera>([this](IVisibilitySpecifiedCamera& caught) {
        camera = &caught;
        // A copy is walked, so the loop holds even if an item's reaction changes the subscribers.
        for (const auto& subscriber : std::vector(subscribers))
        {
            if (auto* const item = As<SpacePhysicalItem>(subscriber.Get()))
                Decide(*item);
        }
    });
}

void VisibilitySpecifiedJob::ToWork()
{
    // Access is asked for last, so a pass without a camera or items does not use it up.
    if (!camera || subscribers.empty() || !access.GetAccess())
        return;
    camSize = camera->viewSize();
    for (const auto& subscriber : subscribers)
    {
        auto* const item = As<SpacePhysicalItem>(subscriber.Get());
        if (!item)
            continue;
        const bool isVisibleInMemory = std::ranges::count(visible, item) != 0;
        if (IsVisibleInReal(*item, isVisibleInMemory) != isVisibleInMemory)
            SetVisibility(*item, !isVisibleInMemory);
    }
}

// The item is forgotten without a call to OnInvisible.
void VisibilitySpecifiedJob::OnUnsubscribe(IVisibilitySpecified& item)
{
    if (auto* const physical = As<SpacePhysicalItem>(&item))
        std::erase(visible, physical);
}

void VisibilitySpecifiedJob::Decide(SpacePhysicalItem& item)
{
    SetVisibility(item, IsVisibleInReal(item, false));
}

bool VisibilitySpecifiedJob::IsVisibleInReal(const SpacePhysicalItem& item, bool inMemory) const
{
    // With a view size of 5 and an item size of 1, an item appears within 1.1 * 6 = 6.6 units on
    // both axes and vanishes at 1.2 * 6 = 7.2. At 7 it keeps whichever state it had.
    const float distance = (inMemory ? vanishMargin : appearMargin) * (camSize + item.GetVisibleSize());
    const Vector2 offset = item.position() - camera->position();
    return std::abs(offset.x) < distance && std::abs(offset.y) < distance;
}

void VisibilitySpecifiedJob::SetVisibility(SpacePhysicalItem& item, bool value)
{
    // Removed first in either case, so an item that is decided twice is still listed once.
    std::erase(visible, &item);
    if (value)
    {
        visible.emplace_back(&item);
        item.OnVisible();
    }
    else
        item.OnInvisible();
}

}
