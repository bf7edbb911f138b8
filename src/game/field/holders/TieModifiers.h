#pragma once

#include "game/field/bubbles/BubbleModifier.h"

namespace Hexpop
{

// Ties its bubble to the one in another slot, by its body, which is a Rope or a Beam. It lasts until either end breaks
// its joints, and removes itself when there is nothing to tie.
class TieModifier : public BubbleModifier
{
public:
    void OnAllContentIsCreated() override;

    VariableTypes GetVariblesTypes() const override;
    void SetupVariable(const ContentDesignVariable& variable) override;
    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    hexa target = hexa::none;
    // For level editors; play does not use it.
    Color editorColor = Color::red;

private:
    // False when the body is not of its kind.
    virtual bool Build(Rigidbody& pointA, Rigidbody& pointB) = 0;
};

class RopeBubbleModifier final : public TieModifier
{
    bool Build(Rigidbody& pointA, Rigidbody& pointB) override;
};

class BeamBubbleModifier final : public TieModifier
{
    bool Build(Rigidbody& pointA, Rigidbody& pointB) override;
};

}
