#pragma once

#include "game/field/bubbles/DestroyableBubble.h"

namespace Hexpop
{

// Matches nothing, and no ordinary shot breaks it: it has to be dropped or blown up.
class Stone : public DestroyableBubble
{
public:
    BubbleMaterialProperty GetMaterialProperty() const override { return BubbleMaterialProperty::Strong; }
};

}
