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
    return dynamic_cast<IVisibilitySpecified*>(&subscriber) && Job::IsSuitable(subscriber);
}

void VisibilitySpecifiedJob::CatchInSpace(Space& space)
{
    space.BlindCatch<IVisibilitySpecifiedCamera>([this](IVisibilitySpecifiedCamera& caught) {
        camera = &caught;
        for (const auto& item : std::vector(subscribers))
        {
            if (item)
                OnSubscribe(*item);
        }
    });
}

void VisibilitySpecifiedJob::ToWork()
{
    if (!camera || subscribers.empty() || !access.GetAccess())
        return;
    for (const auto& item : subscribers)
    {
        const bool isVisibleInMemory = std::ranges::count(visible, item) != 0;
        if (item && IsVisibleInReal(*item, isVisibleInMemory) != isVisibleInMemory)
            SetVisibility(*item, !isVisibleInMemory);
    }
}

void VisibilitySpecifiedJob::OnSubscribe(SpacePhysicalItem& item)
{
    if (camera)
        SetVisibility(item, IsVisibleInReal(item, false));
}

void VisibilitySpecifiedJob::OnUnsubscribe(SpacePhysicalItem& item)
{
    std::erase(visible, &item);
}

bool VisibilitySpecifiedJob::IsVisibleInReal(const SpacePhysicalItem& item, bool inMemory) const
{
    const float distance = (inMemory ? vanishMargin : appearMargin) * (camera->viewSize() + item.GetVisibleSize());
    const Vector2 offset = item.position() - camera->position();
    return std::abs(offset.x) < distance && std::abs(offset.y) < distance;
}

void VisibilitySpecifiedJob::SetVisibility(SpacePhysicalItem& item, bool value)
{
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
