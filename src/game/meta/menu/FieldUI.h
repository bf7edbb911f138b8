#pragma once

#include "game/Game.h"
#include "kit/runtime/spaces/GameEntity.h"
#include "kit/ui/UIRefresh.h"

namespace Vantra
{
class Label;
}

namespace Zerith
{
class LabelFormat;
}

namespace Hexpop
{

// The numbers of the HUD. One that the scene does not have is skipped.
class FieldUI : public GameEntity, public IUIRefresh
{
public:
    void SetScore(int value) const;
    void SetCoins(int count) const;
    void SetLevel(int value) const;
    // Shows how far the score multiplier is above 1.
    void SetBonus(int multiplier) const;
    // Rasterises ahead the digits of the score and the coins, which a pop or a shower of coins runs through many
    // numbers in one frame. The screen must have its size by then.
    void PrepareCounters() const;

    bool IsRefreshEnabled() const override { return true; }
    void Refresh() override;

protected:
    void OnAddToSpace(Space& space) override;

private:
    // Shows the coins.
    Ref<Label> stars;
    Ref<Label> score;
    Ref<LabelFormat> level;
    Ref<LabelFormat> bonus;
};

}
