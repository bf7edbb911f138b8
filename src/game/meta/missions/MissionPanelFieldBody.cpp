/*
 * Gives a field body a single MissionPanel, stretched over the whole body, and passes refreshes on
 * to it.
 */
#include "game/meta/missions/MissionPanelFieldBody.h"

#include "game/meta/missions/MissionPanel.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/utilities/scene/SceneExtensions.h"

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
    if (panel)
        FillParent(panel->object(), object());
}

void MissionPanelFieldBody::Rollout()
{
    // The field plays this animation when the panel breaks away, so a body that is used again has
    // to be wound back to its start.
    if (const auto animator = object().Get<ContentAnimator>())
        animator->Rewind("Destroying");
}

}
