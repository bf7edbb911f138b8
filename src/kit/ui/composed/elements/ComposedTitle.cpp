/*
 * Shows the heading and ties the back button to closing the page. A template may come without a
 * back button, so `back` is checked before use.
 */
#include "kit/ui/composed/elements/ComposedTitle.h"

#include "engine/ui/Text.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/composed/Page.h"
#include "kit/ui/localization/MyGameAssistant.h"

namespace Zerith
{

void ComposedTitle::SetTitle(std::string text)
{
    WriteText(*titleLabel, std::move(text));
}

bool ComposedTitle::closeButton() const
{
    return back && back->object().activeSelf();
}

void ComposedTitle::SetCloseButton(bool shown)
{
    if (back)
        back->object().SetActive(shown);
}

void ComposedTitle::Rollout()
{
    // A page may have hidden the button, so the next use starts with it shown.
    SetCloseButton(true);
    SetTitle("");
}

void ComposedTitle::OnConstructed()
{
    // `page` is read at the click, so the button closes the page that holds the title at that
    // time.
    if (back)
        back->onClick.Add(this, [this] { page->Close(); });
}

void ComposedTitle::Describe(Fields& fields)
{
    ComposedElement::Describe(fields);
    fields("titleLabel", titleLabel);
    fields("back", back);
}

}
