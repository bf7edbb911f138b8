#pragma once

#include "game/level/content/ContentTraits.h"
#include "game/level/content/HexaSlotContent.h"

namespace Hexpop
{

// Shows the mission in the field, below a stage, and breaks away soon after play has begun.
class MissionPanelField : public HexaSlotContent, public IEdgeLiner, public IDestroyable
{
public:
    std::type_index GetContentBaseType() const override { return typeid(MissionPanelField); }
    bool IsUniqueContent() const override { return true; }
    bool IsSuitableForJob(const IJob&) const override { return true; }

    bool IsActualLiner() const override { return true; }
    float GetLiner() const override { return position().y; }

    Coroutine Destroying() override;
    bool destroying() const override { return false; }

protected:
    void OnAddToSpace(Space& space) override;
    Ref<SpaceMonitorObject> EmitBody() override;

private:
    Coroutine Logic();
};

}
