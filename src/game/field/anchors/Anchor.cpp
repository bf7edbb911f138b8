#include "game/field/anchors/Anchor.h"

#include "@DesignVariables.h"

namespace Hexpop
{

VariableTypes Anchor::GetVariblesTypes() const
{
    return With<AnchorVariable>(HexaSlotContent::GetVariblesTypes());
}

void Anchor::SetupVariable(const ContentDesignVariable& variable)
{
    HexaSlotContent::SetupVariable(variable);
    if (const auto* const settings = dynamic_cast<const AnchorVariable*>(&variable))
        accessLevel = settings->accessLevel;
}

}
