/*
 * Lists what the meta part of the game contributes to the engine's registries: components,
 * serialisable types, named references and sources of localisation keys. Each function builds its
 * table anew on every call and keeps no state, so the tables don't depend on the order in which
 * they are asked for. Nothing here finds types by itself, so a new one has to be entered by hand
 * in each table that concerns it. Some belong in two, as Mission does with its serialisable type
 * and its localisation keys.
 */
#include "game/meta/MetaTables.h"

#include "game/meta/boosters/Booster.h"
#include "game/meta/menu/LoadingTips.h"
#include "game/meta/menu/SettingsPage.h"
#include "game/meta/missions/Mission.h"
#include "game/meta/missions/MissionPanel.h"
#include "game/meta/missions/MissionPanelFieldBody.h"
#include "game/meta/missions/MissionsNotification.h"
#include "game/meta/missions/tasks/TaskTable.h"
#include "game/meta/powerups/PowerUpBody.h"
#include "game/meta/powerups/PowerUpKinds.h"
#include "game/meta/profile/CurrentUser.h"
#include "game/meta/profile/MusicController.h"
#include "game/meta/profile/UserProfile.h"
#include "game/meta/store/CoinPacks.h"
#include "game/meta/store/IAPThankYouPage.h"
#include "game/meta/store/PackTiles.h"
#include "game/meta/store/PurchaseEntries.h"
#include "game/meta/store/StoreCustomization.h"
#include "game/meta/store/StoreItemGroupUI.h"
#include "game/meta/tutorials/Finger.h"
#include "game/meta/tutorials/GamePlayTutorial.h"
#include "game/meta/tutorials/LevelContentTutorial.h"
#include "game/meta/tutorials/TextHint.h"
#include "game/meta/tutorials/TextHintBody.h"
#include "game/meta/tutorials/TutorialSettings.h"
#include "game/meta/upgrades/StarTint.h"
#include "game/meta/upgrades/UpgradeKinds.h"
#include "game/meta/upgrades/UpgradeUI.h"
#include "kit/utilities/collections/Collections.h"

namespace Hexpop::Meta
{

// Components are listed by type alone, without a name of their own. No type stands both here and
// in Serializables: TextHintBody is a component, for instance, while TextHint is a serialisable
// type.
ComponentTable Components()
{
    return {
        ComponentType::Of<StoreItemUI>(),
        ComponentType::Of<UpgradeUI>(),
        ComponentType::Of<StarTint>(),
        ComponentType::Of<StoreItemIAPUI>(),
        ComponentType::Of<StoreItemSubscriptionUI>(),
        ComponentType::Of<RewardedVideoStoreItemUI>(),
        ComponentType::Of<StoreItemGroupUI>(),
        ComponentType::Of<PowerUpBody>(),
        ComponentType::Of<BoosterButton>(),
        ComponentType::Of<MissionPanel>(),
        ComponentType::Of<MissionPanelFieldBody>(),
        ComponentType::Of<MissionsNotification>(),
        ComponentType::Of<TextHintBody>(),
        ComponentType::Of<Finger>(),
    };
}

SerializableTable Serializables()
{
    // Each name is spelled out and can't be derived from the C++ type. TextHint sits directly
    // under "Hexpop.", the tutorials under "Hexpop.Tutorials." and Mission under
    // "Zerith.Missions.". Renaming a class therefore leaves its string as it is, and data that
    // refers to a type by this string would no longer match if the string were changed.
    const SerializableTable table{
        SerializableType::Of<UserProfile>("Hexpop.UserProfile"),
        SerializableType::Of<CurrentUser>("Hexpop.CurrentUser"),
        SerializableType::Of<MusicController>("Hexpop.MusicController"),

        SerializableType::Of<InitialChargeUpgrade>("Hexpop.InitialChargeUpgrade"),
        SerializableType::Of<BubblesPerLevelUpgrade>("Hexpop.BubblesPerLevelUpgrade"),
        SerializableType::Of<ReflectionsUpgrade>("Hexpop.ReflectionsUpgrade"),
        SerializableType::Of<ExtraBubblesUpgrade>("Hexpop.ExtraBubblesUpgrade"),
        SerializableType::Of<SuperBubbleUpgrade>("Hexpop.SuperBubbleUpgrade"),
        SerializableType::Of<BoosterUpgrade>("Hexpop.BoosterUpgrade"),
        SerializableType::Of<TaskUpgrade>("Hexpop.TaskUpgrade"),
        SerializableType::Of<LifeUpgrade>("Hexpop.LifeUpgrade"),
        SerializableType::Of<CoinsPack>("Hexpop.CoinsPack"),
        SerializableType::Of<SubscriptionPack>("Hexpop.SubscriptionPack"),
        SerializableType::Of<CoinsPackAD>("Hexpop.CoinsPackAD"),
        SerializableType::Of<DisableADsIAP>("Hexpop.DisableADsIAP"),
        SerializableType::Of<SubscriptionIAP>("Hexpop.SubscriptionIAP"),

        SerializableType::Of<Bonus>("Hexpop.Bonus"),
        SerializableType::Of<ExtraBubbles>("Hexpop.ExtraBubbles"),
        SerializableType::Of<SuperBubblePowerUp>("Hexpop.SuperBubblePowerUp"),
        SerializableType::Of<TaskPowerUp>("Hexpop.TaskPowerUp"),
        SerializableType::Of<BulletBooster>("Hexpop.BulletBooster"),
        SerializableType::Of<GrenadeBooster>("Hexpop.GrenadeBooster"),
        SerializableType::Of<ButterfliesBooster>("Hexpop.ButterfliesBooster"),

        SerializableType::Of<TextHint>("Hexpop.TextHint"),
        SerializableType::Of<TutorialSettings>("Hexpop.Tutorials.TutorialSettings"),
        SerializableType::Of<GamePlayTutorial>("Hexpop.Tutorials.GamePlayTutorial"),
        SerializableType::Of<LevelContentTutorial>("Hexpop.Tutorials.LevelContentTutorial"),

        SerializableType::Of<Mission>("Zerith.Missions.Mission"),
    };
    // The list above isn't the whole result. The kinds of mission tasks come from
    // MissionTaskKinds, so a new kind is entered there and not here.
    return ForEachCollection(table, MissionTaskKinds());
}

std::vector<MaskReferences::Reference> References()
{
    // The string is the name by which the reference is looked up, so text that uses it has to
    // spell it the same way.
    return {{"BestScore", UserProfile::BestScoreReference}};
}

std::vector<LocalizationKeysProvider> KeyProviders()
{
    // The functions are handed over without being called, so no keys are gathered while this list
    // is built. The names differ between classes: some offer GetKeys, others GetLocalizationKeys.
    // Pages such as SettingsPage and LoadingTips appear in this table alone, so their keys reach
    // the caller only through it.
    return {
        StoreItem::GetKeys,
        Upgrade::GetKeys,
        StoreCustomization::GetKeys,
        IAPThankYouPage::GetKeys,
        SettingsPage::GetKeys,
        LoadingTips::GetKeys,
        Mission::GetLocalizationKeys,
        MissionPanel::GetLocalizationKeys,
        GamePlayTutorial::GetLocalizationKeys,
        LevelContentTutorial::GetKeys,
    };
}

}
