/*
 * Puts four buttons on the debug panel that change the player's coins, profile or stock of
 * bubbles, and refreshes the UI after a change. The coins and the profile can be changed at any
 * time, while the two bubble cheats are run on a LevelSpace and take the inventory from its
 * context.
 */
#include "devtools/Cheats.h"

#include "devtools/panel/DebugPanel.h"
#include "game/field/bubbles/Bubble.h"
#include "game/field/gun/BubbleGun.h"
#include "game/level/design/ContentDesign.h"
#include "game/level/session/LevelSpace.h"
#include "game/meta/Inventory.h"
#include "game/meta/profile/UserProfile.h"
#include "kit/serialization/GameSettings.h"
#include "kit/ui/UIRefresh.h"

namespace Hexpop::Cheats
{

namespace
{

constexpr int extraCoins = 1000;
constexpr int extraBubbles = 10;

void AddCoins()
{
    UserProfile::Current().AddCoins(extraCoins);
    RefreshUI();
}

// Leaves one of the kind that is loaded next.
void SpendBubbles(LevelSpace& space)
{
    const auto inventory = space.context()->Get<Inventory>();
    if (!inventory)
        return;

    if (inventory->GetCount() > 1)
    {
        const auto design = inventory->GetNextDesign();
        if (!design || !design->Reference)
            return;
        // Adds the difference to one: with 12 of the kind it adds 1 - 12 = -11, and with none of
        // it, while other kinds are in stock, it adds 1.
        inventory->Add(design->Reference, 1 - inventory->GetCount(design->Reference.get()));
    }
    RefreshUI();
}

void AddBubbles(LevelSpace& space)
{
    const auto inventory = space.context()->Get<Inventory>();
    const auto gun = space.context()->Get<BubbleGun>();
    // The gun's originalBulletID decides which kind is added. Without a gun, a known bubble or an
    // inventory, nothing happens.
    const auto bullet = gun ? BubbleLevelContent::GetItem<Bubble>(gun->originalBulletID) : nullptr;
    if (!inventory || !bullet)
        return;

    inventory->Add(bullet, extraBubbles);
    RefreshUI();
}

}

void InitializeOnLoad()
{
    DebugPanel::AddDelegate("Clear Profile", ClearProfile);
    DebugPanel::AddDelegate("+1000 Coins", AddCoins);
    // In the menu these two wait for the next session, and reach it before it has a stock.
    DebugPanel::AddDelegate("Spend Bubbles", [] { Space::BlindCatchSpace<LevelSpace>(SpendBubbles); });
    DebugPanel::AddDelegate("+10 Bubbles", [] { Space::BlindCatchSpace<LevelSpace>(AddBubbles); });
}

// Shared by the panel's button and the action of the same name in Test.
void ClearProfile()
{
    GameSettings::Load().Clear();
    RefreshUI();
}

}
