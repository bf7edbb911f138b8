/*
 * Puts a mission panel into the field as slot content that ends by itself. Joining a space takes
 * the body's name and size from the prefab. Emitting the body fills in its panel, arranges a
 * camera for its canvas and starts a routine that waits for play, leaves time to read and then
 * hits the content.
 */
#include "game/meta/missions/MissionPanelField.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/level/session/LevelRule.h"
#include "game/level/stage/LevelCamera.h"
#include "game/meta/missions/MissionPanelFieldBody.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/runtime/routines/Waits.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/ui/behaviours/ContentAnimator.h"

namespace Hexpop
{

namespace
{

constexpr float readingSeconds = 4;

}

Coroutine MissionPanelField::Destroying()
{
    return animator ? animator->PlayAndWait("Destroying") : nullptr;
}

void MissionPanelField::OnAddToSpace(Space& space)
{
    // Without a prefab the name and size stay as they were.
    if (const auto prefab = AssetManager::GetPrefab<MissionPanelFieldBody>())
    {
        bodyName = prefab->object().name;
        SetSize(prefab->transform().localScale().x);
    }
    HexaSlotContent::OnAddToSpace(space);
}

Ref<SpaceMonitorObject> MissionPanelField::EmitBody()
{
    const auto emitted = HexaSlotContent::EmitBody();
    if (emitted)
    {
        // The first stage is built before there is a camera.
        if (const auto canvas = emitted->object().Get<Canvas>())
            space->BlindCatch<LevelCamera>([canvas](LevelCamera& view) { canvas->worldCamera = view.camera; }, this);
        if (const auto panelBody = emitted.As<MissionPanelFieldBody>())
            panelBody->Refresh();
    }
    space->coroutine.Run(Logic());
    return emitted;
}

Coroutine MissionPanelField::Logic()
{
    // With no rule in the context the loop is skipped and the reading time starts at once.
    const auto rule = context->Get<LevelRule>();
    while (rule && !rule->Has(LevelRule::State::Playing))
        co_yield nextFrame;
    co_yield Wait(readingSeconds);
    Hit();
}

}
