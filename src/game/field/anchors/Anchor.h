#pragma once

#include "game/level/content/HexaSlotContent.h"

namespace Hexpop
{

// An empty slot in which a level allows a power-up.
class Anchor final : public HexaSlotContent
{
public:
    std::type_index GetContentBaseType() const override { return typeid(Anchor); }
    bool IsUniqueContent() const override { return true; }
    VariableTypes GetVariblesTypes() const override;
    void SetupVariable(const ContentDesignVariable& variable) override;

    // From 0 to 1. Each kind of power-up has its own idea of which levels suit it.
    float accessLevel = 1;
};

using Anchors = std::vector<Ref<Anchor>>;

struct AnchorReaction
{
    // Of being placed at all, from 0 to 1.
    float chance = 0;
    Anchors anchors;
};

// A prototype of the level content that places a copy of itself on an anchor.
class IAnchorReactionProvider
{
public:
    virtual ~IAnchorReactionProvider() = default;

    // Which of the free anchors it would take.
    virtual std::optional<AnchorReaction> GetAnchorReaction(const Anchors& anchors) const = 0;
    // Not yet in any space.
    virtual std::shared_ptr<HexaSlotContent> Emit(const Anchor& anchor) const = 0;
};

}
