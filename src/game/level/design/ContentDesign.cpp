/*
 * Ties a library prototype to the variable values that a level gives it. The variables are made
 * from the prototype when first asked for, and stored as keys beside its ID. Reading therefore has
 * to find the prototype first, since it decides which variables there are to read.
 */
#include "game/level/design/ContentDesign.h"

#include "game/level/content/BubbleLevelContent.h"
#include "kit/serialization/Serializator.h"

namespace Hexpop
{

ContentDesign::ContentDesign(std::shared_ptr<BubbleLevelContent> reference, std::optional<DesignVariables> variables)
    : Reference(std::move(reference)), variables(std::move(variables))
{
}

const std::string& ContentDesign::ID() const
{
    return Prototype().ID;
}

std::type_index ContentDesign::BaseType() const
{
    return Prototype().GetContentBaseType();
}

const DesignVariables& ContentDesign::Variables() const
{
    // Making them in a const method is why the member is mutable.
    if (!variables)
        variables = Prototype().EmitVariables();
    return *variables;
}

void ContentDesign::Serialize(Writer& writer) const
{
    writer.Write("ID", ID());
    // Variables that were never made are not written, and writing does not make them.
    for (const auto& variable : variables.value_or(DesignVariables()))
        variable->Serialize(writer);
}

void ContentDesign::Deserialize(const Reader& reader)
{
    Reference = BubbleLevelContent::GetItem(reader.Read<std::string>("ID"));
    // Values of the former prototype must go, or Variables() would return them instead of making
    // new ones for this one.
    variables.reset();
    if (!Reference)
        return;
    for (const auto& variable : Variables())
        variable->Deserialize(reader);
}

const BubbleLevelContent& ContentDesign::Prototype() const
{
    if (!Reference)
        throw NullReference("The content design has no prototype");
    return *Reference;
}

}
