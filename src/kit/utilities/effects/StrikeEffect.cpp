#include "kit/utilities/effects/StrikeEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "kit/utilities/math/Vectors.h"

namespace Zerith
{

void StrikeEffect::Describe(Fields& fields)
{
    IEffect::Describe(fields);
    fields("rotate", rotate);
}

void StrikeEffect::Launch(const Ref<LiveContext>&, float speedScale)
{
    StartCoroutine(Logic(speedScale));
}

// What the callers left here may well hold the effect itself.
void StrikeEffect::OnDestroy()
{
    deathFunc = nullptr;
    onReach.Clear();
    onReachCoroutine = nullptr;
    IEffect::OnDestroy();
}

Coroutine StrikeEffect::Logic(float speedScale)
{
    BeginPhase("Awake");
    startPosition = lastIconPosition = transform().position();
    icon = object().Find("Icon");

    while (!(deathFunc && deathFunc()) && Advance(speedScale))
        co_yield nextFrame;

    BeginPhase("Destroying");
    // An effect that never completed could hold off the end of the game for good.
    Guarded(onReach);
    if (!IsAlive())
        co_return;
    if (onReachCoroutine)
        co_yield StartCoroutine(std::exchange(onReachCoroutine, nullptr));
    if (const Coroutine death = Death())
        co_yield StartCoroutine(death);
    while (IsAnimating())
        co_yield nextFrame;

    isComplete = true;
    deathFunc = nullptr;
}

// False on arrival.
bool StrikeEffect::Advance(float speedScale)
{
    if (target)
        targetPosition = target->position();

    // Far from the origin, a position read back from the transform differs by more than the tolerance of ==.
    const Vector2 position = GetNewPosition(targetPosition, speedScale);
    const bool arrived = position == targetPosition;
    transform().SetPosition(arrived ? position : position + Vector2::up * Time::deltaTime());
    if (!arrived && rotate && icon)
        TurnIcon();
    return !arrived;
}

void StrikeEffect::TurnIcon()
{
    const Vector2 position = icon->transform().position();
    icon->transform().SetRotation(Angle(position - lastIconPosition));
    lastIconPosition = position;
}

void StrikeEffect::BeginPhase(const std::string& name)
{
    if (const Ref<SceneObject> child = object().Find(name))
    {
        child->SetParent(object().parent());
        child->SetActive(true);
    }
    PlaySound(name);
    PlayClip(name);
}

}
