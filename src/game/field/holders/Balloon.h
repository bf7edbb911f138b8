#pragma once

#include "game/field/bubbles/BubbleModifier.h"
#include "game/field/bubbles/BubbleTraits.h"
#include "game/level/content/ContentTraits.h"
#include "kit/runtime/jobs/SelfUpdate.h"

namespace Vantra
{
struct Collision;
}

namespace Hexpop
{

class Rope;

// Floats above its bubble on a rope and pulls it up. A shot, or a fast falling bubble, pops it in passing.
class Balloon final : public BubbleModifier,
                      public IBubbleGlue,
                      public IDestroyable,
                      public IEdgeSensitive,
                      public ISelfUpdate
{
public:
    void OnAttachToBubble(Bubble& carrier) override;
    void OnAllContentIsCreated() override;
    void UpdateFrame(Updater& updater) override;
    Coroutine Destroying() override;

    bool IsEdgeSensitive() const override { return true; }
    void FreezByEdge(bool value) override;

    VariableTypes GetVariblesTypes() const override;
    void SetupVariable(const ContentDesignVariable& variable) override;
    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    // The rope's template.
    std::string ropeName;
    // The lift is the product of the two; the second comes from the level.
    float power = 1;
    float powerMultiplier = 1;
    // In slots.
    float ropeLength = 1;

private:
    Ref<SpaceMonitorObject> EmitBody() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnKill() override;

    float Tether() const;
    void OnCollision2DEnter(const Collision& contact);
    void DropRope();

    // Unlike the carrier, it is remembered after a hit.
    Ref<Bubble> attachedBubble;
    Ref<Rope> rope;
    Handle<Rigidbody> rigidbody;
    bool created = false;
};

class BalloonBody final : public SpaceMonitorObject, public IReserved
{
public:
    void Rollout() override;

    Vector2 force = Vector2::up;

private:
    void FixedUpdate() override;
};

}
