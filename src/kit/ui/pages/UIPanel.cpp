/*
 * Shows or hides a panel, with its clip when there is one and at once otherwise. SetVisible starts
 * Play, which raises the shared counter around Animate. UIManager refuses page changes while that
 * counter is above zero.
 */
#include "kit/ui/pages/UIPanel.h"

#include "engine/scene/SceneObject.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/behaviours/ContentSound.h"

#include <utility>

namespace Zerith
{

void UIPanel::SetVisible(bool visible, bool immediate)
{
    if (visible == object().activeSelf())
        return;

    const std::string_view clip = visible ? panelShow : panelHide;
    const auto animator = object().Get<ContentAnimator>();
    // A panel without this clip takes the immediate path, so it never holds up navigation.
    if (animator && animator->HasClip(clip) && !immediate)
        GlobalCoroutine::Run(Play(visible));
    else
    {
        if (animator)
            animator->RewindEnd(clip);
        object().SetActive(visible);
    }

    if (const auto sound = object().Get<ContentSound>())
        sound->Play(clip);
}

Coroutine UIPanel::Play(bool visible)
{
    // Runs on the same panel take turns, so two clips do not overlap.
    while (_isPlaying)
        co_yield nextFrame;

    // Whatever can fail is in the nested routine: a counter that stayed up would lock navigation for good.
    SetPlaying(true);
    co_yield Animate(visible);
    SetPlaying(false);
}

Coroutine UIPanel::Animate(bool visible)
{
    // The panel may have been destroyed while this run waited its turn.
    if (!IsAlive())
        co_return;
    if (visible)
        object().SetActive(true);
    co_yield object().Get<ContentAnimator>()->PlayAndWait(visible ? panelShow : panelHide);
    // The object stays active until the hide clip ends, and may be gone by then.
    if (!visible && IsAlive())
        object().SetActive(false);
}

void UIPanel::SetPlaying(bool value)
{
    // The counter moves only when the flag changes, so each panel adds at most 1. Three panels
    // moving make 3.
    if (std::exchange(_isPlaying, value) != value)
        _uiAnimation += value ? 1 : -1;
}

}
