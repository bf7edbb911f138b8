#include "game/meta/missions/MissionPanelFieldBody.h"

#include "engine/ui/RectTransform.h"
#include "game/meta/missions/MissionPanel.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/ui/behaviours/ContentAnimator.h"

namespace Hexpop
{

void MissionPanelFieldBody::Refresh() const
{
    if (panel)
        panel->Refresh();
}

void MissionPanelFieldBody::Initialize()
{
    SpaceMonitorObject::Initialize();

    // A body from the pool has its panel still.
    if (panel)
        return;
    panel = AssetManager::Emit<MissionPanel>("");
    if (!panel)
        return;

    panel->object().SetParent(&object(), Keep::LocalPose);
    RectTransform& area = RectTransform::Of(*panel);
    area.ResetLocal();
    area.SetAnchors(Vector2::zero, Vector2::one);
    area.SetOffsets(Vector2::zero, Vector2::zero);
}

void MissionPanelFieldBody::Rollout()
{
    if (const auto animator = object().Get<ContentAnimator>())
        animator->Rewind("Destroying");
}

}
