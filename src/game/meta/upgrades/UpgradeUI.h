#pragma once

#include "game/meta/store/StoreItemUI.h"

namespace Hexpop
{

// The tile of an upgrade, with a star for each level. A star is lit by the red channel of its colour.
class UpgradeUI : public StoreItemUI
{
public:
    // A tile without an upgrade counts as available.
    bool AvaliableForPurchase() const;

    // Copies the first star until there are `count`.
    void BuildStars(int count);
    // Lights the star of a level that has just been bought.
    void AnimateStar(int level) const;

    void Refresh() override;
    void Describe(Fields& fields) override;

    std::vector<Ref<Image>> stars;
    Ref<Label> price;
    Ref<Image> originalStar;
    Ref<SceneObject> maxIndicator;
    // Optional.
    Ref<ButtonBinder> infoButton;
};

}
