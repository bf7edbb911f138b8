/*
 * Shows a store item on its tile. The item is set from outside, so the title and the group are
 * read only once it is there.
 */
#include "game/meta/store/StoreItemUI.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/meta/store/StoreItem.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/localization/MyGameAssistant.h"

namespace Hexpop
{

std::string StoreItemUI::GetGroup() const
{
    return storeItem ? storeItem->group : "";
}

void StoreItemUI::Refresh()
{
    if (storeItem)
        WriteText(*title, storeItem->Title());
}

void StoreItemUI::LightButton(bool lit) const
{
    // A button without an image on its object is left as it is.
    if (const auto face = purchaseButton->object().Get<Image>())
        face->SetEnabled(lit);
}

void StoreItemUI::Describe(Fields& fields)
{
    ContextedBehaviour::Describe(fields);
    fields("icon", icon);
    fields("title", title);
    fields("purchaseButton", purchaseButton);
}

}
