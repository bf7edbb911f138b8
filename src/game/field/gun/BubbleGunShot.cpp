#include "game/field/gun/BubbleGun.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/field/Measures.h"
#include "game/field/bubbles/Bubble.h"
#include "game/field/bubbles/Chunk.h"
#include "game/field/gun/Snapping.h"
#include "game/field/gun/Trajectory.h"
#include "game/field/kinds/Explosions.h"
#include "game/level/colors/SetSpriteColor.h"
#include "game/level/content/PlaceEffect.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/session/LevelRule.h"
#include "game/level/stage/LevelEdges.h"
#include "game/meta/Inventory.h"
#include "kit/runtime/physics/Collision2DEvent.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/behaviours/ContentSound.h"
#include "kit/utilities/effects/ParticleEffect.h"
#include "kit/utilities/math/Vectors.h"

#include <utility>

namespace Hexpop
{

namespace
{

using Reaction = BubbleCollisionReaction;

// A shot that has bounced for this long is destroyed by its next contact.
constexpr float maxFlightSeconds = 3;
// As fractions of the gun's speed: how far a shot may stray from it, and below what it counts as stopped.
constexpr float speedTolerance = 0.05f;
constexpr float stalledSpeed = 0.2f;
// A shot this far from its predicted bounce has met something else, and is left to the physics.
constexpr float maxCorrection = 1.5f * slotPitch;
// A shot that grazes the wrong bubble still takes a right one this near.
constexpr float partnerReach = 0.65f * slotPitch;

constexpr int smokeMultiplier = 3;
// The push with which a trail ends in a pop. The radius is in bubble radii.
constexpr float pushForce = 10;
constexpr float pushRadius = 10;

Reaction Decide(Bubble& shot, Bubble& target)
{
    if (!target.IsLasting())
        return Reaction::None;
    const Reaction reaction = BubbleCollision::Collide(BubbleCollisionType::BulletHit, shot, target);
    return shot.IsChunkFriendWith(target) && target.IsChunkFriendWith(shot) ? reaction | Reaction::Chunk : reaction;
}

}

void BubbleGun::TryShoot()
{
    if (!activated || _swapping || !_currentBubble || _bubbleTrace.size() < 2 || LoadedStock() < 1)
        return;
    // While the next stage comes into view the view may hold nothing to meet, and a shot would only fall out and end
    // the session. Only then is it held back, since that always ends; a lift within a stage fires.
    if (rule && rule->BringsNextStage() && edges && !rule->HasBubblesIn(edges->edge()))
        return;
    inventory->Add(_currentClipContent, -1);

    const auto shot = _currentBubble.Lock();
    _emittedBubble = shot;
    SetCurrentBubble(nullptr);

    shot->SetPosition(position());
    shot->bubbleBody->SetupForBullet();
    shot->rigidbody2D->SetVelocity(WithMagnitude(_bubbleTrace[1] - _bubbleTrace[0], bubbleSpeed));
    shot->collision2DEvent->onEnter.Clear();
    shot->collision2DEvent->onEnter.Add(this, &BubbleGun::OnEmittedBubbleCollisionEnter2D);

    space->coroutine.Run(EmittedBubbleController());
    traceDots.Hide();
    PlayFeedback("Shoot");
    RefreshUI();
    space->coroutine.Run(BuildBubbles());
    events().onShoot(*shot);
}

Coroutine BubbleGun::EmittedBubbleController()
{
    const Ref<Bubble> shot = _emittedBubble;
    const auto isFollowed = [this, shot] { return shot && _emittedBubble == shot; };
    correctionTrace.assign(_bubbleTrace.begin() + 1, _bubbleTrace.end());
    cleanHit = true;
    GlobalCoroutine::Run(BubbleTrailing());

    const float deadline = Time::time() + maxFlightSeconds;
    shot->collision2DEvent->onEnter.Add(this, [=](const Collision&) {
        if (Time::time() > deadline && isFollowed())
            shot->Hit();
    });

    // A shot burst by the deadline is still followed, on its course, until it has gone.
    for (Vector2 lastVelocity; isFollowed(); co_yield nextFrame)
    {
        KeepBelowVisibleTop();
        KeepSpeed(lastVelocity);
        lastVelocity = shot->rigidbody2D->velocity();
    }
    events().onBulletComplete();
}

// Where the stage goes on above the view, the top of the view acts as a wall.
void BubbleGun::KeepBelowVisibleTop()
{
    Bubble& shot = *_emittedBubble;
    const float top = edges->edge().yMax();
    const float limit = top - bubbleRadius;
    const Vector2 velocity = shot.rigidbody2D->velocity();
    if (top >= edges->globalRect().yMax() || shot.position().y <= limit)
        return;

    // One that is on its way down already is only held below the line.
    const float x = shot.position().x;
    shot.SetPosition({x, limit});
    if (velocity.y > 0 && !BulletCorrection())
        shot.rigidbody2D->SetVelocity({velocity.x, -velocity.y});
    events().onWallBounce(&shot);
    edges->BounceEffect({x, top}, -straightUp, velocity.magnitude() / LevelEdges::fullPowerSpeed, shot.GetColor(),
                        &shot);
}

void BubbleGun::KeepSpeed(Vector2 lastVelocity) const
{
    Rigidbody& rigidbody = *_emittedBubble->rigidbody2D;
    const float speed = rigidbody.velocity().magnitude();
    if (std::abs(speed - bubbleSpeed) < speedTolerance * bubbleSpeed)
        return;
    const Vector2 heading = speed <= stalledSpeed * bubbleSpeed ? lastVelocity : rigidbody.velocity();
    rigidbody.SetVelocity(WithMagnitude(heading, bubbleSpeed));
}

// Puts the shot on its predicted bounce, heading for the next point of the path. False when that cannot be done.
bool BubbleGun::BulletCorrection()
{
    if (!_emittedBubble || correctionTrace.empty())
        return false;
    const Vector2 expected = correctionTrace.front();
    correctionTrace.pop_front();
    if (Distance(_emittedBubble->position(), expected) > maxCorrection)
        correctionTrace.clear();
    if (correctionTrace.empty())
        return false;

    _emittedBubble->SetPosition(expected);
    _emittedBubble->rigidbody2D->SetVelocity(WithMagnitude(correctionTrace.front() - expected, bubbleSpeed));
    return true;
}

void BubbleGun::Bounce(const Collision& contact) const
{
    const Vector2 away = Reflect(-contact.relativeVelocity, contact.normal);
    // A shot that was leaving already, as it can be after two contacts in one step, keeps its course.
    if (Dot(away, contact.normal) > 0)
        _emittedBubble->rigidbody2D->SetVelocity(WithMagnitude(away, bubbleSpeed));
}

void BubbleGun::OnEmittedBubbleCollisionEnter2D(const Collision& contact)
{
    const bool isLiveShot =
        _emittedBubble && _emittedBubble->IsIntact() && BubbleBody::BubbleOf(*contact.self.object) == _emittedBubble;
    if (!isLiveShot || contact.other.object->tag == ignoreGunRaysTag)
        return;

    if (const auto touched = BubbleBody::BubbleOf(*contact.other.object); touched && touched->IsLasting())
        OnBubbleTouched(*touched, contact);
    else if (!BulletCorrection())
        Bounce(contact);
}

void BubbleGun::OnBubbleTouched(Bubble& touched, const Collision& contact)
{
    // The step has carried the shot on past its bounce. What it does depends on where it was when it touched.
    Bubble& shot = *_emittedBubble;
    const Vector2 rebound = shot.position();
    shot.SetPosition(touched.position() + (contact.self.position - contact.other.position));

    std::vector<Ref<Bubble>> candidates = CastBubbles(shot.position(), partnerReach);
    std::erase_if(candidates, [&](const Ref<Bubble>& each) { return each == &shot || each == &touched; });
    candidates.emplace(candidates.begin(), &touched);
    for (const auto& candidate : candidates)
    {
        if (const Reaction reaction = Decide(shot, *candidate); reaction != Reaction::None)
        {
            React(shot, *candidate, reaction);
            return;
        }
    }

    shot.SetPosition(rebound);
    cleanHit = false;
    rule->BreakScoreMultiplier();
    BulletCorrection();
}

void BubbleGun::React(Bubble& shot, Bubble& target, Reaction reaction)
{
    events().onBubbleCollision(shot, target, reaction);
    if (HasAny(reaction, Reaction::Chunk))
        SnapShot(shot, target);
    if (HasAny(reaction, Reaction::HitChunk))
        ApplyPopRule(shot, target);
    if (HasAny(reaction, Reaction::HitBullet) && _emittedBubble)
        std::exchange(_emittedBubble, nullptr)->Hit();
    if (HasAny(reaction, Reaction::HitMe))
        target.Hit();

    if (shot.chunk() && shot.chunk() == target.chunk())
    {
        if (shot.sound)
            shot.sound->Play("Chunk");
        if (!shot.destroying())
        {
            if (shot.animator)
                shot.animator->Play("Chunk");
            events().onBulletChunk(shot);
        }
    }
    if (HasAny(reaction, Reaction::Chunk))
        _emittedBubble = nullptr;
    VibrateWithPower(contactVibration);
}

void BubbleGun::ApplyPopRule(const Bubble& shot, Bubble& target) const
{
    const auto chunk = target.chunk();
    if (!chunk)
    {
        target.Hit();
        return;
    }

    // Three pop. So do two that touch nothing else.
    if (chunk->Size() < 2 || (chunk->Size() == 2 && chunk->HasNearChunck()))
    {
        rule->BreakScoreMultiplier();
        return;
    }
    if (cleanHit)
        rule->GrowScoreMultiplier();
    chunk->Hit(shot.position());
}

// It runs on the global core, and so may outlast the play session.
Coroutine BubbleGun::BubbleTrailing()
{
    const int multiplier = rule->GetScoreMultiplier();
    if (multiplier < smokeMultiplier)
        co_return;
    const Ref<Bubble> shot = _emittedBubble;
    const Handle<ParticleEffect> trail = PlaceEffect<ParticleEffect>(
        *space, multiplier == smokeMultiplier ? "SmokeTrail" : "FireTrail", shot->position());
    if (!trail)
        co_return;

    Repaint(trail->object(), shot->GetColor());
    trail->Play(context);

    while (trail && trail->active() && shot && rule && rule->GetScoreMultiplier() >= smokeMultiplier)
    {
        trail->transform().SetPosition(shot->rigidbody2D->drawnPosition());
        co_yield nextFrame;
    }
    if (!trail)
        co_return;
    if (rule && rule->GetScoreMultiplier() > multiplier)
        Explosions::Explode(trail->transform().position(), pushRadius, /*damageRadius*/ 0, pushForce);
    trail->Stop();
}

}
