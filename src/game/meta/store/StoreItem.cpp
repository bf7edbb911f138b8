/*
 * Builds the store from the catalogue in "Store.zs". Initialize has each item emit its tile, puts
 * the tile into the container and then hooks up the coin counter. The catalogue and the counter's
 * refresh share one process-wide object. An item's ID and group also form text keys, which GetKeys
 * lists.
 */
#include "game/meta/store/StoreItem.h"

#include "engine/core/ProcessWide.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/meta/profile/UserProfile.h"
#include "game/meta/upgrades/UpgradeUI.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/serialization/Storage.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/localization/Localization.h"
#include "kit/utilities/scene/ObjectTag.h"

#include <fmt/format.h>

namespace Hexpop
{

namespace
{

struct StoreCatalogue
{
    Storage<StoreItem> storage{"Store.zs"};
    std::shared_ptr<UIRefresh> coinsRefresh;
};

void ShowCoinsIn(const Ref<SceneObject>& counter)
{
    const auto label = counter ? counter->Get<Label>() : nullptr;
    if (!label)
        return;

    auto& refresh = ProcessWide<StoreCatalogue>().coinsRefresh;
    // The first function writes the balance, the second tells whether the counter is there and
    // visible. The profile is fetched at each call, as it must not be kept beyond the frame.
    refresh = std::make_shared<UIRefresh>([label] { label->SetText(std::to_string(UserProfile::Current().Coins())); },
                                          [counter] { return counter && counter->activeInHierarchy(); });
    AddRefresh(refresh);
}

}

Storage<StoreItem>& StoreItem::storage()
{
    return ProcessWide<StoreCatalogue>().storage;
}

Coroutine StoreItem::Initialize()
{
    const auto container = ObjectTag::Get("Store.Container");
    // Without the container or the UpgradeUI template no tiles are built, and the coin counter is
    // not set up either.
    if (!container || !AssetManager::GetPrefab<UpgradeUI>())
        co_return;

    for (const auto& item : storage().items())
    {
        if (const auto tile = item->EmitBody())
        {
            tile->object().SetParent(container, Keep::LocalPose);
            tile->ResetLocal();
            // Spreads the work over frames, one tile in each; an item that gave no tile costs no
            // frame.
            co_yield nextFrame;
        }
    }
    ShowCoinsIn(ObjectTag::Get("Store.Coins"));
}

std::vector<std::string> StoreItem::GetKeys()
{
    std::vector<std::string> keys;
    for (const auto& item : storage().items())
        keys.push_back(item->TextKey("title"));
    for (const auto& item : storage().items())
    {
        // Items share groups, so a group's key is added once, and an empty group adds none. Three
        // items in two groups give three titles and two groups, five keys.
        if (const auto key = fmt::format("Pages/Store/Groups/{0}", item->group);
            !item->group.empty() && !Contains(keys, key))
            keys.push_back(key);
    }
    return keys;
}

std::string StoreItem::Title() const
{
    return Localization::Get(TextKey("title"));
}

Ref<Transform> StoreItem::EmitBody()
{
    body = AssetManager::Emit<StoreItemUI>(itemBody);
    if (!body)
        return nullptr;

    body->storeItem = this;
    body->icon->SetSprite(AssetManager::GetSprite(iconName));
    // Cleared first, so that OnClick does not join handlers already on the button.
    body->purchaseButton->onClick.Clear();
    body->purchaseButton->onClick.Add(this, &StoreItem::OnClick);
    return &body->transform();
}

void StoreItem::Serialize(Writer& writer) const
{
    writer.Write("ID", ID);
    writer.Write("group", group);
    // The saved names "body" and "icon" belong to itemBody and iconName. The tile reference, also
    // called body, is not saved.
    writer.Write("body", itemBody);
    writer.Write("icon", iconName);
}

void StoreItem::Deserialize(const Reader& reader)
{
    reader.Read("ID", ID);
    reader.Read("group", group);
    reader.Read("body", itemBody);
    reader.Read("icon", iconName);
}

std::string StoreItem::TextKey(std::string_view part) const
{
    // An ID of "small" and the part "title" give "Pages/Store/small/title", so changing an ID also
    // changes the keys of its texts.
    return fmt::format("Pages/Store/{}/{}", ID, part);
}

}
