/*
 * Invokes onClick on a click, but only while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace Vantra
{

void Button::Click()
{
    if (IsInteractable())
        onClick.Invoke();
}

void Button::Describe(Fields& fields)
{
    Selectable::Describe(fields);
    fields("onClick", onClick.authored);
}

}
