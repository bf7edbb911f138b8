/*
 * Turns the library's boosters into HUD buttons and runs what a press starts. BuildBoosters clones
 * each prototype, lets the clone emit its button and adds it to the space. The click leads to
 * Activate, which runs the virtual Logic as a coroutine of that space. For a BulletBooster, Logic
 * puts one bubble into the inventory and hands it to the gun.
 */
#include "game/meta/boosters/Booster.h"

#include "game/field/bubbles/Bubble.h"
#include "game/field/bubbles/BubbleTraits.h"
#include "game/field/gun/BubbleGun.h"
#include "game/meta/Inventory.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/runtime/spaces/Space.h"
#include "kit/serialization/Serializator.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/utilities/scene/ObjectTag.h"
#include "kit/utilities/scene/SceneExtensions.h"

namespace Hexpop
{

void Booster::BuildBoosters(Space& space)
{
    const auto panel = ObjectTag::Get("BoosterPanel");
    if (!panel)
        return;

    DestroyChilds(*panel);
    for (const auto& prototype : GetItems<Booster>())
    {
        // The click is bound to this clone and the space receives it, so the library's prototype
        // takes part in neither.
        const auto booster = Serializator::Clone(*prototype);
        booster->EmitButton(panel);
        space.AddItem(booster);
    }
}

Ref<BoosterButton> Booster::EmitButton(const Ref<SceneObject>& parent)
{
    const auto button = AssetManager::Create<BoosterButton>(buttonName);
    if (!button)
        return nullptr;

    button->object().SetParent(parent, Keep::LocalPose);
    // A template without a ButtonBinder still yields a button, but pressing it does not activate
    // the booster.
    if (const auto binder = button->object().Get<ButtonBinder>())
        binder->onClick.Add(this, &Booster::Activate);
    return button;
}

void Booster::Activate()
{
    space->coroutine.Run(Logic());
}

void Booster::Serialize(Writer& writer) const
{
    BubbleLevelContent::Serialize(writer);
    writer.Write("button", buttonName);
}

void Booster::Deserialize(const Reader& reader)
{
    BubbleLevelContent::Deserialize(reader);
    reader.Read("button", buttonName);
}

BubbleCollisionReaction BulletBooster::GetBulletHit(BubbleCollisionType, const Bubble& bullet, const Bubble&)
{
    using enum BubbleCollisionReaction;
    // The bullet's class alone decides: one that implements IBoosterBullet gives HitBullet,
    // whatever bubble it meets.
    return dynamic_cast<const IBoosterBullet*>(&bullet) ? HitBullet : None;
}

void BulletBooster::Serialize(Writer& writer) const
{
    Booster::Serialize(writer);
    writer.Write("bullet", bulletID);
}

void BulletBooster::Deserialize(const Reader& reader)
{
    Booster::Deserialize(reader);
    reader.Read("bullet", bulletID);
}

Coroutine BulletBooster::Logic()
{
    const auto gun = context->Get<BubbleGun>();
    const auto bullet = GetItem<Bubble>(bulletID);
    // Without a gun, or when bulletID finds no bubble, the coroutine ends before the inventory
    // changes.
    if (!gun || !bullet)
        co_return;
    context->Get<Inventory>()->Add(bullet, 1);
    gun->SetBullet(bullet);
}

}
