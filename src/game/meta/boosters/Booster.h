#pragma once

#include "game/field/bubbles/BubbleCollision.h"
#include "game/level/content/BubbleLevelContent.h"
#include "kit/runtime/content/BaseBehaviour.h"

namespace Hexpop
{

// The root of a booster's button template.
class BoosterButton : public BaseBehaviour
{
};

// A help that the player calls with a button in the HUD.
class Booster : public BubbleLevelContent
{
public:
    // Fills the object tagged "BoosterPanel" with a button for each booster of the library. The game has no such panel
    // so far.
    static void BuildBoosters(Space& space);

    virtual Ref<BoosterButton> EmitButton(const Ref<SceneObject>& parent);
    void Activate();

    std::type_index GetContentBaseType() const override { return typeid(Booster); }

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    // The name of the button's template.
    std::string buttonName;

protected:
    virtual Coroutine Logic() = 0;
};

// Loads one special bubble into the gun.
class BulletBooster : public Booster
{
public:
    // Such a bubble goes off on the first one that it touches.
    static BubbleCollisionReaction GetBulletHit(BubbleCollisionType type, const Bubble& bullet, const Bubble& bubble);

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    std::string bulletID;

protected:
    Coroutine Logic() override;
};

class GrenadeBooster : public BulletBooster
{
};

class ButterfliesBooster : public BulletBooster
{
};

}
