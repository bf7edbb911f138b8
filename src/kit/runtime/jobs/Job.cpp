/*
 * Runs passes over a job's subscribers. Request applies a change at once when `locker` is free and
 * queues it otherwise; Do empties the queue after the pass and then drops dead subscribers, all
 * before it unlocks.
 */
#include "kit/runtime/jobs/Job.h"

#include "engine/core/Log.h"

namespace Zerith
{

void JobBase::Do()
{
    locker.Lock();
    // Guarded keeps an exception in the pass from skipping the Unlock below.
    Guarded([this] { ToWork(); });
    ApplyQueued();
    ForgetDead();
    locker.Unlock();
}

void JobBase::Request(Change change)
{
    if (locker.TryLock())
    {
        Apply(change);
        locker.Unlock();
        return;
    }
    const std::scoped_lock lock(queueLocker);
    subscribersQueue.push_back(std::move(change));
}

void JobBase::Apply(const Change& change)
{
    Guarded([&] {
        if (!change.subscribes)
            return RemoveSubscriber(*change.target);
        const auto* const filter = dynamic_cast<const IJobFiltured*>(change.target.get());
        if (!filter || filter->IsSuitableForJob(*this))
            AddSubscriber(*change.target);
    });
}

void JobBase::ApplyQueued()
{
    while (true)
    {
        std::unique_lock lock(queueLocker);
        if (subscribersQueue.empty())
            return;
        const Change change = std::move(subscribersQueue.front());
        subscribersQueue.pop_front();
        // Unlocked before Apply, since a subscription hook may call Request, which takes
        // queueLocker again.
        lock.unlock();
        Apply(change);
    }
}

}
