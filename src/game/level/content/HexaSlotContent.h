#pragma once

#include "engine/core/Cast.h"
#include "game/level/content/BubbleLevelContent.h"
#include "game/level/content/ContentTraits.h"
#include "game/level/design/DesignVariables.h"
#include "kit/runtime/controls/Clickables.h"
#include "kit/runtime/jobs/IJob.h"

namespace Zerith
{
class IEffect;
}

namespace Hexpop
{

// What sits in a slot of the grid. The linker job leaves it alone: a subclass places its own body, or the physics does.
class HexaSlotContent : public BubbleLevelContent, public IClickable, public IJobFiltured
{
public:
    using BubbleLevelContent::BubbleLevelContent;

    // Sets the colour and paints the body. It does nothing to a content that is not IColored.
    static void Repaint(HexaSlotContent& coloredObject, ItemColor color);

    virtual ItemColor color() const { return _color; }
    virtual void SetColor(ItemColor value) { _color = value; }

    // Each is null when the content does not have the trait.
    const IColored* colored() const { return As<const IColored>(this); }
    IDestroyable* destroyable() { return As<IDestroyable>(this); }
    const IDestroyable* destroyable() const { return As<const IDestroyable>(this); }
    ILayered* layered() { return As<ILayered>(this); }
    const ILayered* layered() const { return As<const ILayered>(this); }

    // Takes a layer off, or starts the destruction. False, and nothing happens, when it is being destroyed or is dead.
    virtual bool Hit();
    // Set by the hit that starts the destruction, and never cleared.
    virtual bool destroying() const { return _destroying; }
    void Hide() { Kill(); }

    // Whether its layer of a slot holds only one content.
    virtual bool IsUniqueContent() const = 0;
    virtual bool IsCompatibleWith(const HexaSlotContent&) const { return true; }

    VariableTypes GetVariblesTypes() const override;
    void SetupVariable(const ContentDesignVariable& variable) override;

    Vector2 position() const override { return BubbleLevelContent::position(); }
    void OnClick(ControlMode) override {}
    bool IsAvaliableForClick(ControlMode) const override { return enabled(); }
    bool IsSuitableForJob(const IJob& job) const override;

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;
    std::string ToString() override;

    hexa coordinate = hexa::none;
    // When it has one, the colour is worked out from it as the content enters a space.
    std::optional<ColoredVariable> coloredVariable;
    // The name of the effect's template; empty for none.
    std::string destroyingEffect;

protected:
    void OnAddToSpace(Space& space) override;

    virtual void OnStartDestroying() {}
    // The effect is placed and painted, and about to play.
    virtual void OnCreateDestroyingEffect(IEffect&) {}
    virtual void OnEndDestroying() {}

private:
    ItemColor ResolveColor() const;
    Coroutine Destruction();
    void PlayDestroyingEffect();

    ItemColor _color = ItemColor::Red;
    bool _destroying = false;
};

}
