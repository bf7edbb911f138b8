#pragma once

#include "engine/core/Event.h"
#include "kit/utilities/effects/IEffect.h"

namespace Zerith
{

// An effect that flies to a target. At its start it plays the sound and the clip "Awake" and lets go of the child of
// that name; on arrival it does the same with "Destroying". Those children must remove themselves.
class StrikeEffect : public IEffect
{
public:
    void SetTarget(Ref<Transform> value) { target = std::move(value); }
    void SetTarget(Vector2 position) { targetPosition = position; }

    bool IsComplete() const override { return isComplete; }
    void Describe(Fields& fields) override;

    // Turns the child "Icon" the way it moves.
    bool rotate = false;
    // Followed while it exists. After that the effect flies to where it was last seen.
    Ref<Transform> target;
    // Makes the effect arrive at once, wherever it is.
    std::function<bool()> deathFunc;
    Event<> onReach;
    // Runs after onReach, and the effect waits for it.
    Coroutine onReachCoroutine;

protected:
    void Launch(const Ref<LiveContext>& context, float speedScale) override;
    void OnDestroy() override;

    // Called once a frame. The flight ends when it gives `destination`.
    virtual Vector2 GetNewPosition(Vector2 destination, float speedScale) = 0;
    // The last thing the effect does.
    virtual Coroutine Death() { return nullptr; }

    Vector2 startPosition;

private:
    Coroutine Logic(float speedScale);
    bool Advance(float speedScale);
    void TurnIcon();
    void BeginPhase(const std::string& name);

    Vector2 targetPosition;
    Ref<SceneObject> icon;
    Vector2 lastIconPosition;
    bool isComplete = false;
};

}
