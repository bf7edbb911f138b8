/*
 * Runs a bubble's life in the field: its body, joints and chunk, its contacts and its payout.
 * EmitBody ties the body's contact event to OnCollision, which filters the contacts, asks the
 * collision rules and hands an answer to React, a coroutine that acts a few frames later. Lists of
 * joints and modifiers are copied before a walk that calls into them, because those calls may
 * change the lists. Enabling and disabling travel along the joints through one worklist shared by
 * the whole process. On leaving the space, a bubble lets go of its chunk and joints before the
 * base class does its part.
 */
#include "game/field/bubbles/Bubble.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/Measures.h"
#include "game/field/Tokens.h"
#include "game/field/bubbles/BubbleModifier.h"
#include "game/field/bubbles/BubbleTraits.h"
#include "game/field/bubbles/Chunk.h"
#include "game/field/bubbles/ChunkJoint.h"
#include "game/level/colors/SetSpriteColor.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/session/LevelRule.h"
#include "game/meta/profile/UserProfile.h"
#include "kit/runtime/physics/Collision2DEvent.h"
#include "kit/runtime/routines/Waits.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/serialization/Serializator.h"
#include "kit/ui/UIRefresh.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/behaviours/ContentSound.h"
#include "kit/utilities/effects/IEffect.h"
#include "kit/utilities/scene/ObjectTag.h"

#include <algorithm>

namespace Hexpop
{

namespace
{

constexpr float speedKeptOnHit = 0.1f;
constexpr float minAudibleSpeed = 0.1f;
constexpr int reactionDelayFrames = 3;
// A larger reward makes the tokens worth more instead of adding to their number.
constexpr int maxCoinTokens = 10;

// The bubbles whose joints are still to be switched.
struct EnableSpread
{
    std::vector<std::pair<Ref<Bubble>, bool>> pending;
    bool running = false;
};

}

Vector2 Bubble::position() const
{
    return body ? body->transform().position() : Vector2::zero;
}

void Bubble::SetPosition(Vector2 value)
{
    if (body)
        body->transform().SetPosition(value);
}

bool Bubble::IsLasting() const
{
    return IsIntact() && !(_chunk && _chunk->destroyed());
}

bool Bubble::IsAssociatedWith(const Bubble& other) const
{
    // The null check matters: two bubbles that have no chunk would otherwise match on their empty
    // pointers.
    const auto isOthers = [&](const std::shared_ptr<Chunk>& own) {
        return own && (own == other._chunk || own == other.chunkFirst);
    };
    return isOthers(_chunk) || isOthers(chunkFirst);
}

void Bubble::JointWith(Bubble& other)
{
    const auto isJointToOther = [&](const std::shared_ptr<BubbleJoint>& joint) {
        return joint->IsChunkJoint() && joint->GetAnother(*this) == &other;
    };
    if (&other != this && std::ranges::none_of(joints, isJointToOther))
        std::make_shared<ChunkJoint>(this, &other)->Apply();
}

void Bubble::BreakJoints()
{
    // The local copy keeps the chunk alive during the call, which may reset the member that held
    // it.
    if (const auto home = _chunk)
        home->Remove(*this);
    for (const auto& joint : std::vector(joints))
        joint->Break();
}

void Bubble::HitModifiers()
{
    // A modifier may drop out of the list when hit, and one that has died reads as empty.
    for (const auto& modifier : std::vector(modifiers))
    {
        if (modifier)
            modifier->Hit();
    }
}

void Bubble::TakeOverContacts()
{
    collision2DEvent->onEnter.Clear();
    collision2DEvent->onEnter.Add(this, &Bubble::OnCollision);
}

bool Bubble::Hit()
{
    if (!HexaSlotContent::Hit())
        return false;
    events().onBubbleHit(*this);
    // A body that moves at 5 units a second goes on at 0.5.
    if (rigidbody2D)
        rigidbody2D->SetVelocity(rigidbody2D->velocity() * speedKeptOnHit);
    return true;
}

void Bubble::ToCoins(bool bonus)
{
    // Heard even for a bubble that then pays nothing.
    if (sound)
        sound->Play("Coin");
    if (!destroyable() || IsShot())
        return;
    context->Get<LevelRule>()->AddScorePoint(*this);

    const auto icon = ObjectTag::Get<Transform>("CoinIcon");
    // Without the icon there is nowhere to fly, so a single token pays the whole reward at once. A
    // reward of 0 launches none.
    const int tokens = std::min(coinsReward, icon ? maxCoinTokens : 1);
    const int share = coinsReward / maxCoinTokens;
    for (int token = 1; token <= tokens; ++token)
    {
        // The last token carries the remainder, so the sum is exact: 37 coins go as nine tokens of
        // 3 and one of 10. A reward below 10 has a share of 0 and arrives whole with the last
        // token.
        const int coins = token < tokens ? share : coinsReward - share * (tokens - 1);
        // Holds on to the bubble, which may have left the field by the time the token lands.
        const auto pay = [coins, self = Share(this)] {
            UserProfile::Current().AddCoins(coins);
            self->events().onAddCoins(coins);
            RefreshUILater();
        };
        Launch(*space, {bonus ? "BonusCoinCollectionEffect" : "CoinCollectionEffect", position(), icon, pay});
    }
}

void Bubble::PrepareLook() const
{
    const auto look = bubbleBody ? bubbleBody->object().Find("Look") : nullptr;
    const auto* const animator = bubbleBody ? bubbleBody->object().Peek<ContentAnimator>() : nullptr;
    const AnimationClip* const pop = animator ? animator->ClipOf("Destroying") : nullptr;
    if (!look || !pop)
        return;
    // At every size that its pop takes it to.
    for (const Track& track : pop->tracks())
    {
        // Passes over the tracks that move other objects and those that do not scale the look.
        const auto span = animator->object().Find(track.target()) == look ? track.SpanOfScale(0) : std::nullopt;
        if (!span)
            continue;
        for (const auto& renderer : look->GetAllInChildren<SpriteRenderer>(Inactive::Include))
            renderer->PrepareScales(look->transform(), span->lowest, span->highest);
    }
}

Color Bubble::GetColor() const
{
    const auto renderer = bubbleBody ? bubbleBody->object().GetInChildren<SpriteRenderer>() : nullptr;
    return renderer ? renderer->color() : Color::white;
}

void Bubble::Trim()
{
    // One that is popping is on its way out already.
    if (bubbleBody && role() != Role::Destroying)
        bubbleBody->SetupForTrimming();
    // Happens to a popping bubble as well, and to one without a body.
    HitModifiers();
    trimmed = true;
}

bool Bubble::IsActualLiner() const
{
    // A bubble waiting in the gun does not count, as its body is not simulated. One frozen by the
    // edge still does, since freezing changes the body's type alone.
    return _chunk && rigidbody2D && rigidbody2D->simulated();
}

float Bubble::GetLiner() const
{
    // The lowest point of the full-sized ball, even after trimming shrinks its collider: a centre
    // at 2 gives 1.715.
    return position().y - bubbleRadius;
}

bool Bubble::IsEdgeSensitive() const
{
    return body && role() != Role::Clip;
}

void Bubble::FreezByEdge(bool value)
{
    // Without a chunk the body turns dynamic whatever the value, so a loose bubble cannot be left
    // hanging at the edge.
    if (rigidbody2D)
        rigidbody2D->SetBodyType(value && _chunk ? BodyType::Static : BodyType::Dynamic);
}

void Bubble::Serialize(Writer& writer) const
{
    HexaSlotContent::Serialize(writer);
    writer.Write("coinsReward", coinsReward);
    // The ID belongs to those kinds that are node bubbles too, hence the cast. Deserialize makes
    // the same test and must use the same keys.
    if (const auto* const node = dynamic_cast<const INodeBubble*>(this))
        writer.Write("nodeEffectID", node->nodeEffectID);
}

void Bubble::Deserialize(const Reader& reader)
{
    HexaSlotContent::Deserialize(reader);
    reader.Read("coinsReward", coinsReward);
    if (auto* const node = dynamic_cast<INodeBubble*>(this))
        reader.Read("nodeEffectID", node->nodeEffectID);
}

Ref<SpaceMonitorObject> Bubble::EmitBody()
{
    const auto emitted = HexaSlotContent::EmitBody();
    if (!emitted)
        return nullptr;

    // A body from the pool may bring this component along, perhaps with handlers, which the next
    // call clears.
    collision2DEvent = emitted->object().GetOrAdd<Collision2DEvent>();
    TakeOverContacts();
    rigidbody2D = emitted->rigidbody2D();
    // Stays empty for another type of body, and the role then reads Unknown.
    bubbleBody = emitted.As<BubbleBody>();
    if (bubbleBody)
    {
        // The way back from a body to its bubble, which contacts depend on. The body drops it when
        // it returns to the pool.
        bubbleBody->bubble = this;
        bubbleBody->SetRadius(bubbleRadius);
    }
    return emitted;
}

// Leaving disables a bubble, and that would spread through any joint it still had to the whole structure.
void Bubble::OnRemoveFromSpace(Space& space)
{
    if (const auto home = _chunk)
        home->Forget(*this);
    for (const auto& joint : std::vector(joints))
        joint->Break();
    HexaSlotContent::OnRemoveFromSpace(space);
}

void Bubble::OnEnable()
{
    HexaSlotContent::OnEnable();
    SetEnable(true);
}

void Bubble::OnDisable()
{
    HexaSlotContent::OnDisable();
    SetEnable(false);
}

void Bubble::OnCreateDestroyingEffect(IEffect& effect)
{
    HexaSlotContent::OnCreateDestroyingEffect(effect);
    // Takes the colour from the bubble's body, so the body must still be there when the effect is
    // made.
    Hexpop::Repaint(effect.object(), GetColor());
    if (const auto debris = effect.particleSystem())
        debris->worldVelocity = hitDirection;
}

void Bubble::SetChunk(std::shared_ptr<Chunk> value)
{
    // Remembers the first chunk left and then stays put: after going from A to none to B, the
    // first is still A. Joining a first chunk records nothing, as there was none before.
    if (value != _chunk && !chunkFirst)
        chunkFirst = _chunk;
    _chunk = std::move(value);
}

// A joint hands its state to the bubble at its other end, which comes back here. A structure may hold thousands, so
// only the outermost call does the work.
void Bubble::SetEnable(bool enable)
{
    auto& spread = ProcessWide<EnableSpread>();
    spread.pending.emplace_back(this, enable);
    // A nested call has queued its bubble by now and leaves it to the loop of the outermost one.
    if (std::exchange(spread.running, true))
        return;
    while (!spread.pending.empty())
    {
        // Copied out before the pop, and before the joints add to the vector, either of which
        // would spoil a reference into it.
        const auto [bubble, state] = spread.pending.back();
        spread.pending.pop_back();
        // A failure that escaped the loop would leave the running flag set, and later calls would
        // then queue their bubbles without switching any joint.
        Guarded([&] {
            for (const auto& joint : std::vector(bubble->joints))
                joint->SetEnabled(state);
        });
    }
    spread.running = false;
}

void Bubble::OnCollision(const Collision& collision)
{
    const auto isDynamic = [](const Ref<Rigidbody>& side) { return side && side->bodyType() == BodyType::Dynamic; };
    // Both sides have to be dynamic, so a bubble frozen by the edge neither gives nor takes a blow
    // here.
    if (!destroyable() || destroying() || !isDynamic(collision.self.rigidbody) || !isDynamic(collision.other.rigidbody))
        return;
    // Locked, because the reaction needs the other bubble some frames from now.
    const auto other = BubbleBody::BubbleOf(*collision.other.object).Lock();
    if (!other || !other->bubbleBody->enabled())
        return;

    if (sound && collision.relativeVelocity.magnitude() > minAudibleSpeed)
        sound->Play("Collision");

    // What a shot does is the gun's business.
    const bool falling = other->role() == Role::Falling;
    // Goes on for a falling or hanging bubble, if the two do not share a chunk and at least one of
    // them has one. Two loose bubbles thus pass each other without a reaction.
    if ((!falling && other->role() != Role::Chunk) || IsAssociatedWith(*other) || (!_chunk && !other->_chunk))
        return;

    const auto type = falling ? BubbleCollisionType::FallingHit : BubbleCollisionType::ChunkCollision;
    // The other bubble takes the part of the bullet, and this one is the "me" of the reaction.
    const auto reaction = BubbleCollision::Collide(type, *other, *this);
    if (reaction == BubbleCollisionReaction::None)
        events().onBubbleCollision(*this, *other, reaction);
    else
        space->coroutine.Run(React(other, type, reaction));
}

Coroutine Bubble::React(std::shared_ptr<Bubble> other, BubbleCollisionType type, BubbleCollisionReaction reaction)
{
    using enum BubbleCollisionReaction;
    co_yield SkipFrames(reactionDelayFrames);

    // Either may have died during the wait, and listeners should hear of live bubbles.
    if (IsIntact() && other->IsIntact())
        events().onBubbleCollision(*this, *other, reaction);

    const auto hitOther = [&] {
        if (other->Hit())
            VibrateWithPower(contactVibration);
    };
    const auto popChunkOf = [](const Bubble& bubble) {
        // Popping may detach the bubble from its chunk, so the chunk is held until the hit is
        // over.
        const auto popped = bubble._chunk;
        return popped && popped->Hit();
    };

    // A falling bubble has usually left its chunk, so popping chunks would miss it; it gets a hit
    // of its own.
    if (HasAny(reaction, HitChunk) && type == BubbleCollisionType::FallingHit)
        hitOther();
    if (HasAny(reaction, HitChunk) && _chunk)
    {
        // Stored first, so that both chunks are hit whatever the other one answers. Two popped
        // chunks still give a single vibration.
        const bool poppedOwn = popChunkOf(*this);
        if (popChunkOf(*other) || poppedOwn)
            VibrateWithPower(popVibration);
        co_return;
    }
    // A reaction that includes HitChunk gets this far only if this bubble has no chunk by now.
    if (HasAny(reaction, HitBullet))
        hitOther();
    if (HasAny(reaction, HitMe))
        this->Hit();
}

}
