#pragma once

#include "game/level/content/HexaSlotContent.h"

namespace Hexpop
{

class Bubble;

// Something attached to the bubble in its slot. It is hit when that bubble pops, falls or is trimmed.
class BubbleModifier : public HexaSlotContent
{
public:
    virtual void OnAttachToBubble(Bubble& carrier);

    bool Hit() override;
    // Hits a modifier that holds its bubble up, and lets fall whatever hung from it alone.
    void Cut();
    // A mount or a balloon of the stage that has not been hit.
    bool HoldsStage() const;

    std::type_index GetContentBaseType() const override { return typeid(BubbleModifier); }
    bool IsUniqueContent() const override { return false; }

    // The carrier, until the modifier is hit.
    Ref<Bubble> bubble;

protected:
    void OnRemoveFromSpace(Space& space) override;

private:
    void Detach();
};

}
