/*
 * Builds a popup that thanks the player and offers a button to the app store page.
 * InitializeOnLoad ties it to the purchasing integration's onGratitude event, and each firing
 * shows a newly made page. The text keys are constants because Building looks them up and GetKeys
 * lists them.
 */
#include "game/meta/store/IAPThankYouPage.h"

#include "game/meta/menu/Menu.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/ui/composed/ComposedPage.h"
#include "kit/ui/composed/elements/ComposedButton.h"
#include "kit/ui/composed/elements/ComposedText.h"
#include "kit/ui/composed/elements/ComposedTitle.h"
#include "kit/ui/localization/Localization.h"
#include "services/purchases/VantraIAPIntegration.h"

namespace Hexpop
{

namespace
{

constexpr const char* titleKey = "Pages/Store/ThankYou/title";
constexpr const char* messageKey = "Pages/Store/ThankYou/message";
constexpr const char* rateKey = "Pages/Store/ThankYou/rate";
constexpr FloatRange messageHeight{50, 200};

}

void IAPThankYouPage::InitializeOnLoad()
{
    // Without an integration there is no event to follow, and the popup is not hooked up.
    const auto purchasing = VantraIAPIntegration::Find();
    if (!purchasing)
        return;
    // An event takes its handlers on the main thread, which fires it.
    GlobalCoroutine::ExecuteInMainThread(
        [purchasing] {
            purchasing->onGratitude.Add([] { ComposedPage::ByID("Popup")->Show(std::make_shared<IAPThankYouPage>()); });
        },
        true);
}

std::vector<std::string> IAPThankYouPage::GetKeys()
{
    // Building uses exactly these keys; a text added there needs its key here to be listed.
    return {titleKey, messageKey, rateKey};
}

void IAPThankYouPage::Building()
{
    const auto title = AddElement<ComposedTitle>();
    title->SetTitle(Localization::Get(titleKey));
    title->SetCloseButton(true);

    const auto message = AddElement<ComposedText>();
    message->SetText(Localization::Get(messageKey));
    message->SetAlignment(TextAlignment::Justified);
    message->SetHeight(messageHeight);

    const auto rate = AddElement<ComposedButton>();
    rate->SetLabel(Localization::Get(rateKey));
    // Opens the store page first, then closes the popup.
    rate->onClick = [this] {
        Menu::OpenAppStorePage();
        Close();
    };
}

}
