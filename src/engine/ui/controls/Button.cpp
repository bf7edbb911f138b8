/*
 * Raises onClick for pointer clicks and Click calls while the button is interactable.
 */
#include "engine/ui/controls/Button.h"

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
