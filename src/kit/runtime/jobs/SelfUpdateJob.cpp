/*
 * Repeats passes over the self-updating subscribers for as long as one of them sets `repeate`.
 */
#include "kit/runtime/jobs/SelfUpdateJob.h"

namespace Zerith
{

void SelfUpdateJob::Do()
{
    do
    {
        updater.repeate = false;
        Job::Do();
    } while (updater.repeate);
}

void SelfUpdateJob::ToWork()
{
    // Each pass has a new number, so a repeat updates ready subscribers again, while one listed
    // twice is updated once.
    ++frameID;
    for (const Ref<ISelfUpdate>& subscriber : subscribers)
    {
        if (!subscriber)
            continue;
        const auto target = subscriber.Lock();
        if (!target->readyForUpdate() || target->updateID == frameID)
            continue;
        updater.frameID = frameID;
        target->UpdateFrame(updater);
        target->updateID = frameID;
    }
}

}
