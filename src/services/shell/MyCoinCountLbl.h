/*
 * Writes the game's current coin count into the assigned label at each Refresh and keeps no copy
 * of the number itself.
 */
#pragma once

#include "engine/ui/Text.h"
#include "services/IGame.h"
#include "services/RefreshedComponent.h"

namespace Hexpop
{

// Shows the player's coins.
class MyCoinCountLbl final : public RefreshedComponent
{
public:
    Ref<Text> lbl;

    void Refresh() override { lbl->SetText(std::to_string(Services::game().Coins())); }

    void Describe(Fields& fields) override
    {
        RefreshedComponent::Describe(fields);
        fields("lbl", lbl);
    }
};

}
