#pragma once

#include "game/field/anchors/Anchor.h"
#include "game/level/content/ContentTraits.h"
#include "game/level/content/HexaSlotContent.h"

namespace Vantra
{
class Collider;
}

namespace Hexpop
{

// Something that a stage may get on one of its anchors, and that a shot collects by flying through it.
class PowerUp : public HexaSlotContent, public IDestroyable, public IAnchorReactionProvider, public ITrimmable
{
public:
    using HexaSlotContent::HexaSlotContent;

    // Fires onUsePowerUp in that context, or else in its own.
    void UseForStatistics(const Ref<LiveContext>& session = nullptr);

    std::optional<AnchorReaction> GetAnchorReaction(const Anchors&) const override { return std::nullopt; }
    // A clone of this prototype.
    std::shared_ptr<HexaSlotContent> Emit(const Anchor& anchor) const override;

    // The body's; zero without one.
    Vector2 position() const override;
    void SetPosition(Vector2 value) override;

    std::type_index GetContentBaseType() const override { return typeid(PowerUp); }
    bool IsUniqueContent() const override { return true; }
    Coroutine Destroying() override;

    float TrimmablePositionY() const override { return position().y; }
    bool IsTrimmed() const override { return trimmed; }
    bool CanBeTrimmed() const override { return true; }
    // It leaves without a reward.
    void Trim() override;

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    std::string iconName;

protected:
    // A reaction that takes the anchors whose access level passes the test.
    static AnchorReaction ReactTo(const Anchors& anchors, float chance, bool (*accepts)(float accessLevel));

    // What it gives. An empty routine will do.
    virtual Coroutine Reward() = 0;

    // Calls `step` when a token has flown to the target. The power-up may be dead by then, but is kept readable.
    void FlyReward(const Ref<Transform>& target, std::function<void()> step);

    Ref<SpaceMonitorObject> EmitBody() override;

private:
    void OnTriggerEnter(Collider& other);
    Coroutine Vanishing();

    bool trimmed = false;
};

// A power-up whose size depends on the player's upgrades at the moment it is placed.
class CountedPowerUp : public PowerUp
{
public:
    std::shared_ptr<HexaSlotContent> Emit(const Anchor& anchor) const override;

    int count;

protected:
    explicit CountedPowerUp(int count) : count(count) {}

    virtual int UpgradedCount() const = 0;
};

}
