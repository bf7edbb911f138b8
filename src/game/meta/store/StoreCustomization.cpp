/*
 * Connects the purchasing integration to what the player sees: failed purchases and restores open
 * an error popup, status changes go to the menu, and new prices refresh the UI. FailureKey serves
 * both the failure handler and GetKeys, so the keys looked up and the keys listed are built alike.
 */
#include "game/meta/store/StoreCustomization.h"

#include "game/Game.h"
#include "game/meta/menu/Menu.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/ui/composed/ComposedPage.h"
#include "kit/ui/composed/StockPages.h"
#include "kit/ui/localization/Localization.h"
#include "services/purchases/VantraIAPIntegration.h"

#include <fmt/format.h>

namespace Hexpop::StoreCustomization
{

namespace
{

std::string FailureKey(PurchaseFailureReason reason)
{
    return fmt::format("VantraIAP/PurchaseFailureReason/{0}", ToString(reason));
}

void ShowError(std::string text)
{
    ComposedPage::ByID("Popup")->Show(std::make_shared<ErrorPage>(std::move(text)));
}

}

void InitializeOnLoad()
{
    const auto purchasing = VantraIAPIntegration::Find();
    if (!purchasing)
        return;

    // Events take their handlers on the main thread, which fires them: the prices, for one, as soon as the store has
    // started.
    GlobalCoroutine::ExecuteInMainThread(
        [purchasing] {
            purchasing->onPurchaseFailed.Add(
                [](PurchaseFailureReason reason) { ShowError(Localization::Get(FailureKey(reason))); });
            purchasing->onRestore.Add([](bool success) {
                // Only a failed restore is reported here; a successful one passes without a
                // message.
                if (!success)
                    ShowError("Restoration failed");
            });
            purchasing->onProcessingStatusChanged.Add(Menu::SetProcessing);
            purchasing->onPricesUpdate.Add(RefreshUI);
        },
        true);
}

std::vector<std::string> GetKeys()
{
    std::vector<std::string> keys;
    // Relies on the reasons being numbered from 0 without gaps and on Unknown being the last. A
    // reason placed after Unknown would be missing from the list.
    for (int reason = 0; reason <= static_cast<int>(PurchaseFailureReason::Unknown); ++reason)
        keys.push_back(FailureKey(static_cast<PurchaseFailureReason>(reason)));
    return keys;
}

}
