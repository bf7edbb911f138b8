/*
 * Supplies the two tables that the boot hands to OnLaunch: the modifiers, used before the main
 * scene is loaded, and the launch methods, run once it is there and the runtime has started. A row
 * holds an order number, a name, a thread and a function. Two of the functions are small adapters
 * defined here, because the methods they call need an argument and a row's function takes none.
 */
#include "app/LaunchTable.h"

#include "devtools/Cheats.h"
#include "game/field/FieldTables.h"
#include "game/field/colors/RainbowProvider.h"
#include "game/level/launch/InitialPoint.h"
#include "game/level/launch/Launcher.h"
#include "game/meta/MetaTables.h"
#include "game/meta/menu/LoadingTips.h"
#include "game/meta/menu/Menu.h"
#include "game/meta/profile/MusicController.h"
#include "game/meta/store/IAPThankYouPage.h"
#include "game/meta/store/StoreCustomization.h"
#include "game/meta/store/StoreItem.h"
#include "game/meta/upgrades/Upgrade.h"
#include "kit/runtime/content/Behaviour.h"
#include "kit/runtime/content/ContextedBehaviour.h"
#include "kit/runtime/haptics/Vibrator.h"
#include "kit/runtime/jobs/JobSystem.h"
#include "kit/runtime/time/FPSMonitor.h"
#include "kit/runtime/time/GameTime.h"
#include "kit/ui/composed/ComposedPage.h"
#include "kit/ui/labels/MaskReferences.h"
#include "kit/utilities/scene/ObjectTag.h"
#include "services/adverts/Adverts.h"
#include "services/analytics/Analytic.h"
#include "services/integrations/Integration.h"

namespace Hexpop
{

namespace
{

void InitializeMaskReferences()
{
    // This is a copy, so the row added below goes to the mask references without changing what
    // Meta keeps.
    auto references = Meta::References();
    // The row holds a function, not a number, so the launch state is looked up whenever the
    // reference is evaluated: 1 once InitialPoint reports the launch, 0 before.
    references.push_back({"IsLaunched", [] { return InitialPoint::IsLaunched() ? 1 : 0; }});
    MaskReferences::Initialize(references);
}

// Runs on a worker, as its row in the table says, so whatever builds the collision rules must not
// depend on the main thread.
void InitializeCollisionRules()
{
    BubbleCollision::InitializeOnLoad(Field::CollisionRules());
}

}

LaunchModifierTable LaunchModifiers()
{
    // The entry is a maker, so a Launcher comes into being when the table is used and not when it
    // is built.
    return {[] { return std::make_shared<Launcher>(); }};
}

LaunchTable LaunchMethods()
{
    using enum LaunchThread;
    // The numbers written out here climb from -1000 to 1000. Integration, Behaviour, ObjectTag and
    // InitialPoint keep their numbers as constants of their own, so moving one of these means
    // changing it there and checking its place among the rows. The names are plain strings that do
    // not follow when a function is renamed. A row may be marked Worker only if its function
    // leaves alone what belongs to the main thread; where it prepares work for that thread, as
    // StoreItem does, the work itself has to run there.
    return {
        {-1000, "Zerith.UI.MaskReferences:Initialize", Main, InitializeMaskReferences},
        {Integration::launchOrder, "Zerith.Integrations.Integration:InitializeOnLoad", Main,
         Integration::InitializeOnLoad},
        {Behaviour::INITIALIZATION_ORDER, "Zerith.Behaviour:InitializeOnLoad", Main, Behaviour::InitializeOnLoad},
        {ObjectTag::launchOrder, "Zerith.Utilities.ObjectTag:Initialize", Main, ObjectTag::Initialize},
        {-99, "Hexpop.LoadingTips:Initialize", Main, LoadingTips::Initialize},
        {-99, "Hexpop.Menu:Launch", Main, Menu::Launch},
        {0, "GameTime:Initialize", Main, GameTime::Initialize},
        {0, "Zerith.Adverts:Initialize", Main, Adverts::Initialize},
        {0, "Zerith.FPSMonitor:Initialize", Main, FPSMonitor::Initialize},
        {0, "Zerith.Jobs.JobSystem:Initialize", Worker, JobSystem::Initialize},
        {0, "Zerith.ContentManager.ContextedBehaviour:InitializeOnLoad", Main, ContextedBehaviour::InitializeOnLoad},
        {0, "Zerith.Analytics.Analytic:Initialize", Main, Analytic::Initialize},
        {0, "Hexpop.BubbleCollision:InitializeOnLoad", Worker, InitializeCollisionRules},
        {0, "Hexpop.Cheats:InitializeOnLoad", Main, Cheats::InitializeOnLoad},
        {0, "Hexpop.IAPThankYouPage:InitializeOnLoad", Worker, IAPThankYouPage::InitializeOnLoad},
        {0, "Hexpop.RainbowProvider:Initialize", Worker, RainbowProvider::Initialize},
        {0, "Hexpop.StoreCustomization:InitializeOnLoad", Worker, StoreCustomization::InitializeOnLoad},
        // It only makes the routine, which the main thread runs.
        {0, "Hexpop.StoreItem:Initialize", Worker, StoreItem::Initialize},
        {1, "Hexpop.Upgrade:Launch", Main, Upgrade::Launch},
        {100, "Zerith.ComposedPages.ComposedPage:PrepareElements", Main, ComposedPage::PrepareElements},
        {1000, "Zerith.Vibrator:Start", Main, Vibrator::Start},
        {1000, "Hexpop.MusicController:InitializeOnLoad", Main, MusicController::InitializeOnLoad},
        {InitialPoint::launchOrder, "Hexpop.InitialPoint:Logic", Worker, InitialPoint::Logic},
    };
}

}
