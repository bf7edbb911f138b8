/*
 * Joins a title label and an edit field, and forwards the field's changes to the one handler in
 * `onValueChanged`.
 */
#include "kit/ui/composed/elements/ComposedInputField.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "kit/ui/localization/MyGameAssistant.h"

namespace Zerith
{

void ComposedInputField::SetTitle(std::string text)
{
    WriteText(*title, std::move(text));
}

void ComposedInputField::SetText(const std::string& text)
{
    // The font for the language is applied to the field's label before the text goes in.
    ApplyLanguageFont(*field->label);
    field->SetText(text);
}

void ComposedInputField::Rollout()
{
    // The handler goes first: it must not hear of the field being emptied.
    onValueChanged = nullptr;
    SetTitle("");
    SetText("");
}

void ComposedInputField::OnConstructed()
{
    // The subscription stays on the field, while the handler it looks up may be replaced or
    // cleared.
    field->onValueChanged.Add(this, [this](std::string text) { Notify(onValueChanged, text); });
}

void ComposedInputField::Describe(Fields& fields)
{
    ComposedElement::Describe(fields);
    fields("title", title);
    fields("field", field);
}

}
