#pragma once

#include "game/meta/powerups/PowerUp.h"

namespace Hexpop
{

// Appears when the stock runs low. Collected, it holds a second chance ready for as many shots as are left.
class Life final : public CountedPowerUp
{
public:
    Life() : CountedPowerUp(5) {}

    std::optional<AnchorReaction> GetAnchorReaction(const Anchors& anchors) const override;

private:
    int UpgradedCount() const override;
    Coroutine Reward() override;
};

}
