#pragma once

#include "game/Game.h"
#include "kit/runtime/spaces/SpaceMonitorObject.h"

namespace Vantra
{
class CircleCollider;
}

namespace Hexpop
{

class Bubble;

// The pooled body of a bubble. Its role says what the bubble is at the moment, and sets its physics. Until it is given
// one it is out of the physical world.
class BubbleBody final : public SpaceMonitorObject, public IReserved
{
public:
    enum class Role
    {
        Unknown,
        // Hanging in the structure.
        Chunk,
        // Waiting in the gun.
        Clip,
        Inventory,
        Bullet,
        Destroying,
        Falling
    };

    // The bubble of the body on that object, if there is one.
    static Ref<Bubble> BubbleOf(const SceneObject& object);

    Role role() const { return _role; }
    void SetupForChunk();
    void SetupForClip();
    void SetupForInventory();
    void SetupForBullet();
    void SetupForDestroying();
    // With a push in a random direction. A bubble that never reaches the bottom pops after some seconds.
    void SetupForFalling();
    // Breaks the bubble's joints, and makes it small enough to drop between the others.
    void SetupForTrimming();

    Ref<CircleCollider> circle() const;
    // 0 without a circle collider.
    float radius() const;
    void SetRadius(float value);
    Vector2 velocityBeforeUpdate() const;

    // A jointed bubble is damped, so that the structure comes to rest.
    void SetJointed(bool jointed);

    void Rollout() override;
    // "Kill" kills the bubble, or pools a body that has none.
    bool Perform(std::string_view action, const std::string& argument) override;

    Ref<Bubble> bubble;

private:
    struct Setup;

    void Apply(Role role, const Setup& setup);
    void SetPhysical(bool physical);
    Coroutine KillTimer();

    Role _role = Role::Unknown;
};

}
