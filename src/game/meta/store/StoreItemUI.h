#pragma once

#include "game/Game.h"
#include "kit/runtime/content/ContextedBehaviour.h"
#include "kit/ui/UIRefresh.h"

namespace Vantra
{
class Image;
class Label;
}

namespace Zerith
{
class ButtonBinder;
}

namespace Hexpop
{

class StoreItem;

// The tile of a store item. It is refreshed on a hidden tab too.
class StoreItemUI : public ContextedBehaviour, public IUIRefresh
{
public:
    // Empty without an item.
    std::string GetGroup() const;

    bool IsRefreshEnabled() const override { return enabled(); }
    void Refresh() override;

    void Describe(Fields& fields) override;

    Ref<Image> icon;
    Ref<Label> title;
    Ref<ButtonBinder> purchaseButton;
    Ref<StoreItem> storeItem;

protected:
    // Switches the image of the purchase button. It takes clicks either way.
    void LightButton(bool lit) const;
};

}
