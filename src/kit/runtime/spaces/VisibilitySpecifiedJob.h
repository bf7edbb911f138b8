#pragma once

#include "engine/core/Vector.h"
#include "kit/runtime/jobs/Job.h"
#include "kit/runtime/routines/DelayedAccess.h"

namespace Zerith
{

class SpacePhysicalItem;

// Makes a physical item hear, through its OnVisible and OnInvisible, when it comes into view and leaves it. The job
// measures it by its position and GetVisibleSize; anything else that subscribes to the job by hand is left alone.
class IVisibilitySpecified
{
public:
    virtual ~IVisibilitySpecified() = default;
};

// The entity whose view decides that.
class IVisibilitySpecifiedCamera
{
public:
    virtual ~IVisibilitySpecifiedCamera() = default;

    virtual Vector2 position() const = 0;
    virtual float viewSize() const = 0;
};

// Items are measured against the view of the camera as the last pass read it, and not at all before a camera is known.
class VisibilitySpecifiedJob : public Job<IVisibilitySpecified>, public ISpaceJob, public ICatchJob
{
public:
    // A physical item that asks for the job is decided here and now.
    bool IsSuitable(Object& subscriber) override;
    void CatchInSpace(Space& space) override;

protected:
    void ToWork() override;
    void OnUnsubscribe(IVisibilitySpecified& item) override;

private:
    static constexpr float checkSeconds = 1.f / 15.f;

    // As an item that was out of view.
    void Decide(SpacePhysicalItem& item);
    bool IsVisibleInReal(const SpacePhysicalItem& item, bool inMemory) const;
    void SetVisibility(SpacePhysicalItem& item, bool value);

    std::vector<Ref<SpacePhysicalItem>> visible;
    Ref<IVisibilitySpecifiedCamera> camera;
    // The camera's view size at the last pass.
    float camSize = 0;
    DelayedAccess access{checkSeconds};
};

}
