/*
 * Builds the stock dialogs by adding elements to the page from top to bottom, with two helpers for
 * the title and the paragraph. Building may run again on a refresh, so texts are copied from the
 * page's members and stay there for the next run.
 */
#include "kit/ui/composed/StockPages.h"

#include "kit/ui/composed/elements/ComposedButtons.h"
#include "kit/ui/composed/elements/ComposedInputField.h"
#include "kit/ui/composed/elements/ComposedText.h"
#include "kit/ui/composed/elements/ComposedTitle.h"
#include "kit/ui/localization/Localization.h"
#include "kit/utilities/text/Strings.h"

namespace Zerith
{

namespace
{

constexpr FloatRange messageHeight{100, 400};
constexpr FloatRange articleHeight{100, 500};

void AddTitle(Page& page, std::string text, bool closeButton)
{
    const auto title = page.AddElement<ComposedTitle>();
    title->SetTitle(std::move(text));
    title->SetCloseButton(closeButton);
}

void AddText(Page& page, std::string text, FloatRange height)
{
    const auto paragraph = page.AddElement<ComposedText>();
    paragraph->SetText(std::move(text));
    paragraph->SetHeight(height);
}

}

void AcceptPage::Building()
{
    AddText(*this, text, messageHeight);
    // By the time the callback runs, Close has also taken the page out of the refreshes.
    AddElementWithSuffix<ComposedButtons>("Wide")->AddButton("accept", buttonText, [this] {
        Close();
        Notify(toAccept);
    });
}

void ErrorPage::Building()
{
    AddTitle(*this, Localization::Get(titleKey), false);
    AddText(*this, text, messageHeight);
}

void InfoPage::Building()
{
    AddTitle(*this, title, true);
    AddText(*this, std::string(Trim(text)), articleHeight);
}

void RenamePage::Building()
{
    AddTitle(*this, "Rename", true);

    const auto input = AddElement<ComposedInputField>();
    input->SetTitle("Type a new name:");
    input->SetText(name);

    const auto buttons = AddElement<ComposedButtons>();
    const auto enter = [this] {
        apply(name);
        Close();
        RefreshUI();
    };
    buttons->AddButton("enter", "Enter", enter, [this] { return !validate || validate(name); });
    // AddButton stores the availability without asking it, so this call gives Enter its first
    // state.
    buttons->Refresh();

    // The typed name goes into the member, so a rebuilt page shows it again, and the refresh puts
    // the new text to `validate`.
    input->onValueChanged = [this, buttons](const std::string& typed) {
        name = typed;
        buttons->Refresh();
    };
}

void WaitingPage::Building()
{
    AddTitle(*this, "Wait a moment", false);
}

}
