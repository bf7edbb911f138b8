#pragma once

#include "game/Game.h"
#include "kit/runtime/spaces/SpaceMonitorObject.h"

namespace Hexpop
{

class MissionPanel;

// A canvas in the field that carries a MissionPanel.
class MissionPanelFieldBody : public SpaceMonitorObject, public IReserved
{
public:
    void Refresh() const;

    void Initialize() override;
    void Rollout() override;

private:
    Ref<MissionPanel> panel;
};

}
