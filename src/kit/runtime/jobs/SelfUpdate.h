#pragma once

#include "kit/Kit.h"

namespace Zerith
{

// The token of one self-update pass.
struct Updater
{
    // The game clock's frame time.
    float deltaTime() const;

    // A subscriber sets it to ask for one more whole pass in this frame.
    bool repeate = false;
    int frameID = 0;
};

// What entities and behaviours bring along for the self-update job, whether they use it or not.
class UpdateState
{
public:
    virtual ~UpdateState() = default;

    virtual bool readyForUpdate() const = 0;
    virtual void SetReadyForUpdate(bool value) = 0;
    // Sets a stamp that no pass uses.
    virtual void MakeUnupdated() = 0;

    // Updates a self-updating object now, unless this pass has done so; the pass then skips it.
    void SureToUpdate(Updater& updater);

    // The stamp of the last pass that updated the object.
    int updateID = 0;
};

// An entity or a behaviour that adds this is updated once in every frame while it is enabled.
class ISelfUpdate : public virtual UpdateState
{
public:
    virtual void UpdateFrame(Updater& updater) = 0;
};

}
