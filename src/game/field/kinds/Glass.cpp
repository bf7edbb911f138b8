/*
 * Implements a bubble that breaks in collisions with whatever is not strong, and bursts into
 * shards. The shards are Glass objects too, marked with isShard, which makes them prickly and
 * keeps them from bursting in turn. Shatter throws them one by one and switches off the collisions
 * among the pieces.
 */
#include "game/field/kinds/Glass.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/field/Measures.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/utilities/random/ZRandom.h"

namespace Hexpop
{

namespace
{

constexpr IntRange shardCount{2, 3};
// In degrees, around the direction of the blow.
constexpr FloatRange shardSpread{-5, 5};
constexpr FloatRange shardScale{0.5f, 0.7f};
constexpr FloatRange shardImpulse{1, 2};
constexpr FloatRange shardSpin{-0.1f, 0.1f};
constexpr float shardMass = 0.2f;

bool IsGlass(const Bubble& bubble)
{
    return dynamic_cast<const Glass*>(&bubble) != nullptr;
}

}

// Works whichever of the two is the glass. Glass is itself Strong, so two glass bubbles do not
// break each other.
BubbleCollisionReaction Glass::GetBulletHit(BubbleCollisionType, const Bubble& bullet, const Bubble& bubble)
{
    const auto breaks = [](const Bubble& glass, const Bubble& other) {
        return IsGlass(glass) && !other.Is(BubbleMaterialProperty::Strong);
    };
    return breaks(bullet, bubble) || breaks(bubble, bullet) ? BubbleCollisionReaction::HitUs
                                                            : BubbleCollisionReaction::None;
}

BubbleMaterialProperty Glass::GetMaterialProperty() const
{
    using enum BubbleMaterialProperty;
    return isShard ? Strong | Prickly : Strong;
}

bool Glass::IsChunkFriendWith(const Bubble& other) const
{
    return IsGlass(other);
}

void Glass::OnCreateDestroyingEffect(IEffect& effect)
{
    // Without this check a shard would throw shards of its own, and those theirs, without end.
    if (!isShard)
        Shatter();
    DestroyableBubble::OnCreateDestroyingEffect(effect);
}

// The shards start out overlapping the glass and each other.
void Glass::Shatter()
{
    // The list starts with the glass itself, and each new shard ignores the pieces before it, so
    // every pair is covered once: three shards take 1 + 2 + 3 calls.
    std::vector<Ref<Collider>> pieces{body->collider()};
    for (int left = ZRandom::main().Range(shardCount); left > 0; --left)
    {
        const auto shard = ThrowShard();
        if (!shard)
            return;
        for (const auto& piece : pieces)
            piece->IgnoreCollision(*shard);
        pieces.push_back(shard);
    }
}

Ref<Collider> Glass::ThrowShard()
{
    const auto shard = std::make_shared<Glass>(bodyName + "Shard");
    shard->isShard = true;
    space->AddItem(shard);
    // The body is tested only once the shard is in the space. Null tells Shatter to stop, as
    // further shards would use the same body name.
    if (!shard->bubbleBody)
    {
        shard->Kill();
        return nullptr;
    }

    ZRandom& dice = ZRandom::main();
    // Without a blow each shard draws its own direction from the full circle, so they scatter.
    const Vector2 heading = hitDirection == Vector2::zero ? Vector2::FromAngle(dice.Range(0.f, 360.f))
                                                          : hitDirection.Rotated(dice.Range(shardSpread));
    shard->SetPosition(position() + heading * slotPitch);
    shard->body->transform().SetLocalScale(dice.Range(shardScale));
    shard->bubbleBody->SetupForFalling();
    // The mass has to be set before the impulse, which it divides: with a heading of length 1, an
    // impulse of 1 to 2 on 0.2 adds a speed of 5 to 10.
    shard->rigidbody2D->SetMass(shardMass);
    shard->rigidbody2D->AddImpulse(heading * dice.Range(shardImpulse));
    shard->rigidbody2D->AddAngularImpulse(dice.Range(shardSpin));
    return shard->body->collider();
}

}
