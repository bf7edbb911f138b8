/*
 * Sells upgrade levels for coins and keeps the tiles and the menu badge in step. The level is
 * stored in the profile and read back through Upgrades, so the price, the maximum and whether it
 * can be bought all follow from that one number. A click pays, stores the new level, refreshes the
 * UI and then animates the star. The stats texts come from localized templates that FillStats
 * completes.
 */
#include "game/meta/upgrades/Upgrade.h"

#include "engine/core/ProcessWide.h"
#include "engine/text/Label.h"
#include "game/meta/profile/UserProfile.h"
#include "game/meta/upgrades/UpgradeUI.h"
#include "game/meta/upgrades/Upgrades.h"
#include "kit/serialization/Storage.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/composed/ComposedPage.h"
#include "kit/ui/composed/StockPages.h"
#include "kit/ui/localization/Localization.h"
#include "kit/utilities/math/Saturating.h"
#include "kit/utilities/scene/ObjectTag.h"
#include "kit/utilities/text/RichTextString.h"
#include "services/analytics/Analytic.h"

namespace Hexpop
{

namespace
{

constexpr Color statsColor{0.29f, 0.8f, 0.99f};
constexpr Color headingColor{1, 0.77f, 0.31f};
constexpr const char* noUpgradeKey = "Pages/Store/Other/no-upgrade";
constexpr const char* levelKey = "Pages/Store/Other/upgrade#";

struct UpgradeCounter
{
    std::shared_ptr<UIRefresh> refresh;
};

std::string Heading(int level)
{
    const auto text = level == 0 ? Localization::Get(noUpgradeKey) : FormatText(Localization::Get(levelKey), level);
    return RichTextString::Colorize(RichTextString::Align(text, RichTextString::Alignment::Center), headingColor);
}

}

void Upgrade::Launch()
{
    const auto badge = ObjectTag::Get("Launcher.UpgradeCounter");
    const auto label = badge->GetInChildren<Label>(Inactive::Include);
    const auto show = [badge, label] {
        const int affordable =
            LiveContext::globalContext()->Count<UpgradeUI>(std::mem_fn(&UpgradeUI::AvaliableForPurchase));
        badge->SetActive(affordable > 0);
        label->SetText(std::to_string(affordable));
    };

    // The condition tests the badge's parent, because `show` switches the badge itself off at zero
    // and a test of the badge would then keep it from coming back. A later launch replaces the
    // refresh held here.
    auto& refresh = ProcessWide<UpgradeCounter>().refresh;
    refresh = std::make_shared<UIRefresh>(show, [badge] { return badge && badge->parent()->activeInHierarchy(); });
    AddRefresh(refresh);
}

std::vector<std::string> Upgrade::GetKeys()
{
    std::vector<std::string> keys;
    for (const auto& upgrade : storage().Items<Upgrade>())
        keys.insert(keys.end(), {upgrade->TextKey("info"), upgrade->TextKey("stats")});
    keys.insert(keys.end(), {noUpgradeKey, levelKey});
    return keys;
}

int Upgrade::Level() const
{
    return Upgrades::PlayerLevel(ID);
}

int Upgrade::NextCost() const
{
    // From level 0 this asks for level 1, which costs 500. The sum saturates, so the largest int
    // does not overflow. At the top level it still gives a price, so CanBeBought tests IsAtMax as
    // well.
    return Upgrades::LevelToCost(SaturatingAdd(Level(), 1));
}

bool Upgrade::CanBeBought() const
{
    return !IsAtMax() && UserProfile::Current().Coins() >= NextCost();
}

std::string Upgrade::GetStatsInfoByLevel(int) const
{
    // Ignores the level and fills in nothing, so a kind without an override shows the same text
    // for every level.
    return FillStats({});
}

Ref<Transform> Upgrade::EmitBody()
{
    const auto emitted = StoreItem::EmitBody();
    const auto tile = body.As<UpgradeUI>();
    if (!tile)
        return emitted;

    if (tile->infoButton)
    {
        // Clearing first keeps a single handler on the button when a body is emitted again.
        tile->infoButton->onClick.Clear();
        tile->infoButton->onClick.Add(this, &Upgrade::OnClickInfo);
    }
    tile->BuildStars(count);
    return emitted;
}

void Upgrade::OnClick()
{
    if (!CanBeBought())
        return;

    // Both the new level and the price derive from the stored level, so they are read before
    // SetUpgradeLevel. From level 2 the price is that of level 3, 2000; read afterwards it would
    // be 4000.
    const int level = Level() + 1;
    UserProfile& profile = UserProfile::Current();
    profile.AddCoins(-NextCost());
    profile.SetUpgradeLevel(ID, level);
    Analytic::Event("Upgrade", {Segment::New("storeItemID", ID), Segment::New("upgradeLevel", level)});

    RefreshUI();
    if (const auto tile = body.As<UpgradeUI>())
        tile->AnimateStar(level);
}

void Upgrade::OnClickInfo() const
{
    std::string text = Localization::Get(TextKey("info")) + "\n\n";
    // Level 0 is included, so a `count` of 5 gives six sections, the first under the no-upgrade
    // heading.
    for (int level = 0; level <= count; ++level)
        text += Heading(level) + "\n" + GetStatsInfoByLevel(level) + "\n\n";
    ComposedPage::ByID("Popup")->Show(std::make_shared<InfoPage>(Title(), std::move(text)));
}

void Upgrade::Serialize(Writer& writer) const
{
    StoreItem::Serialize(writer);
    writer.Write("count", count);
}

void Upgrade::Deserialize(const Reader& reader)
{
    StoreItem::Deserialize(reader);
    reader.Read("count", count);
}

std::string Upgrade::FillStats(std::initializer_list<Stat> stats) const
{
    std::string text = Localization::Get(TextKey("stats"));
    for (const auto& [word, value] : stats)
        text = FormatReplace(text, word, RichTextString::Colorize(value, statsColor));
    return text;
}

}
