#pragma once

#include "engine/core/Vector.h"
#include "kit/runtime/jobs/Job.h"
#include "kit/runtime/routines/DelayedAccess.h"

namespace Zerith
{

class SpacePhysicalItem;

// Makes a physical item hear, through its OnVisible and OnInvisible, when it comes into view and leaves it.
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

class VisibilitySpecifiedJob : public Job<SpacePhysicalItem>, public ISpaceJob, public ICatchJob
{
public:
    bool IsSuitable(Object& subscriber) override;
    void CatchInSpace(Space& space) override;

protected:
    void ToWork() override;
    void OnSubscribe(SpacePhysicalItem& item) override;
    void OnUnsubscribe(SpacePhysicalItem& item) override;

private:
    static constexpr float checkSeconds = 1.f / 15.f;

    bool IsVisibleInReal(const SpacePhysicalItem& item, bool inMemory) const;
    void SetVisibility(SpacePhysicalItem& item, bool value);

    std::vector<Ref<SpacePhysicalItem>> visible;
    Ref<IVisibilitySpecifiedCamera> camera;
    DelayedAccess access{checkSeconds};
};

}
