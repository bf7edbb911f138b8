/*
 * Flips a flag on a click and mirrors it in the checkmark; setting the value it already has does
 * nothing, and listeners hear of a change after the checkmark shows it.
 */
#include "engine/ui/controls/Toggle.h"

#include <utility>

namespace Vantra
{

void Toggle::SetIsOn(bool value)
{
    if (std::exchange(_isOn, value) == value)
        return;
    ShowState();
    onValueChanged(value);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        SetIsOn(!_isOn);
}

void Toggle::Describe(Fields& fields)
{
    Selectable::Describe(fields);
    fields("isOn", _isOn);
    fields("checkmark", checkmark);
}

void Toggle::ShowState()
{
    if (checkmark)
        checkmark->SetActive(_isOn);
}

}
