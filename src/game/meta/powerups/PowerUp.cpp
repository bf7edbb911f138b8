/*
 * Runs a power-up from prototype to removal. Emit clones the prototype for a stage, and EmitBody
 * connects the clone to its body's trigger and icon. From there it leaves in one of two ways: a
 * shot collects it, which leads through Destroying with a reward, or Trim makes it vanish without
 * one. The trimmed and destroying states keep the two from overlapping.
 */
#include "game/meta/powerups/PowerUp.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/Tokens.h"
#include "game/field/bubbles/Bubble.h"
#include "game/level/session/LevelEvents.h"
#include "game/meta/powerups/PowerUpBody.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/runtime/physics/Collision2DEvent.h"
#include "kit/runtime/routines/Combinators.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/serialization/Serializator.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/utilities/collections/Collections.h"

#include <utility>

namespace Hexpop
{

void PowerUp::UseForStatistics(const Ref<LiveContext>& session)
{
    // The given session takes precedence over the power-up's own context. With neither, or without
    // events in it, nothing is fired.
    const Ref<LiveContext>& where = session ? session : context;
    if (const auto hub = where ? where->GetArgument<LevelEvents>() : nullptr)
        hub->onUsePowerUp(*this);
}

std::shared_ptr<HexaSlotContent> PowerUp::Emit(const Anchor&) const
{
    return Serializator::Clone(*this);
}

Vector2 PowerUp::position() const
{
    return body ? body->transform().position() : Vector2::zero;
}

void PowerUp::SetPosition(Vector2 value)
{
    if (body)
        body->transform().SetPosition(value);
}

Coroutine PowerUp::Destroying()
{
    VibrateWithPower(1);
    co_yield Reward();
    co_yield Vanishing();
}

void PowerUp::Trim()
{
    // One that has just been collected leaves by itself.
    if (!std::exchange(trimmed, true) && !destroying())
        space->coroutine.Run(ContinueWith(Vanishing(), [self = Share(this)] { self->Kill(); }));
}

void PowerUp::Serialize(Writer& writer) const
{
    HexaSlotContent::Serialize(writer);
    writer.Write("icon", iconName);
}

void PowerUp::Deserialize(const Reader& reader)
{
    HexaSlotContent::Deserialize(reader);
    reader.Read("icon", iconName);
}

AnchorReaction PowerUp::ReactTo(const Anchors& anchors, float chance, bool (*accepts)(float))
{
    return {chance, Where(anchors, [accepts](const auto& anchor) { return accepts(anchor->accessLevel); })};
}

void PowerUp::FlyReward(const Ref<Transform>& target, std::function<void()> step)
{
    // The token may land after the power-up has been killed, so the callback holds a share for
    // `step` to rely on.
    const auto onReach = [held = Share(this), step = std::move(step)] { step(); };
    Launch(*space, {.from = position(), .target = target, .onReach = onReach});
}

Ref<SpaceMonitorObject> PowerUp::EmitBody()
{
    const auto emitted = HexaSlotContent::EmitBody();
    if (!emitted)
        return nullptr;

    emitted->object().GetOrAdd<Trigger2DEvent>()->onEnter.Add(this, &PowerUp::OnTriggerEnter);
    if (const auto own = emitted.As<PowerUpBody>())
    {
        own->powerUp = this;
        own->icon->SetSprite(AssetManager::GetSprite(iconName));
    }
    return emitted;
}

void PowerUp::OnTriggerEnter(Collider& other)
{
    const auto bubble = BubbleBody::BubbleOf(other.object());
    // Ignores a power-up that is already on its way out, and anything that is not a shot bubble.
    if (destroying() || trimmed || !bubble || !bubble->IsShot())
        return;
    // Listeners hear of the activation before the hit can start its destruction.
    events().onActivatePowerup(*this);
    Hit();
}

Coroutine PowerUp::Vanishing()
{
    if (animator)
        co_yield animator->PlayAndWait("Destroying");
}

std::shared_ptr<HexaSlotContent> CountedPowerUp::Emit(const Anchor& anchor) const
{
    // The clone has the type of this object, so the static cast holds.
    auto placed = std::static_pointer_cast<CountedPowerUp>(PowerUp::Emit(anchor));
    // The count is fixed on the placed copy, so later upgrades leave it alone, and the prototype
    // is not changed.
    placed->count = UpgradedCount();
    return placed;
}

}
