/*
 * Adds an access level to the variables that slot content takes from a level's design; without
 * one, it stays at 1.
 */
#include "game/field/anchors/Anchor.h"

#include "game/level/design/DesignVariables.h"

namespace Hexpop
{

VariableTypes Anchor::GetVariblesTypes() const
{
    return Adding<AnchorVariable>(HexaSlotContent::GetVariblesTypes());
}

void Anchor::SetupVariable(const ContentDesignVariable& variable)
{
    HexaSlotContent::SetupVariable(variable);
    if (const auto* const settings = variable.As<AnchorVariable>())
        accessLevel = settings->accessLevel;
}

}
