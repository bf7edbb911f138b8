/*
 * Advances the subscribed items by their velocities, copies position and direction onto their
 * bodies, then drops the subscribers left without one.
 */
#include "kit/runtime/spaces/SpaceLinkerJob.h"

#include "engine/core/Time.h"

namespace Zerith
{

namespace
{

bool HasBody(const Ref<SpacePhysicalItem>& item)
{
    return item && item->body;
}

void Place(SpacePhysicalItem& item)
{
    Transform& transform = item.body->transform();
    transform.SetPosition(item.position());
    if (transform.localRotation() != item.direction())
    {
        transform.SetLocalRotation(item.direction());
        // The item takes back the angle in the form the transform reports it, so the comparison
        // above does not keep failing over two notations of one angle.
        item.SetDirection(transform.localRotation());
    }
}

}

void SpaceLinkerJob::ToWork()
{
    for (const auto& item : subscribers)
    {
        if (HasBody(item) && !item->velocity().IsExactly(Vector2::zero))
            item->SetPosition(item->position() + item->velocity() * Time::deltaTime());
        // A listener of the move may have killed it.
        if (HasBody(item))
            Place(*item);
    }
    std::erase_if(subscribers, std::not_fn(HasBody));
}

}
