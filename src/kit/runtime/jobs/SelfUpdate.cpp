/*
 * Lets an object be updated ahead of its turn: SureToUpdate stamps it with the pass's frameID, and
 * the job skips a matching stamp.
 */
#include "kit/runtime/jobs/SelfUpdate.h"

#include "kit/runtime/time/GameTime.h"

namespace Zerith
{

float Updater::deltaTime() const
{
    return GameTime::DeltaTime();
}

void UpdateState::SureToUpdate(Updater& updater)
{
    auto* const self = dynamic_cast<ISelfUpdate*>(this);
    if (!self || updateID == updater.frameID)
        return;
    self->UpdateFrame(updater);
    updateID = updater.frameID;
}

}
