#pragma once

#include "game/Game.h"
#include "kit/serialization/ISerializable.h"

#include <vector>

namespace Hexpop
{

// A setting that a level gives one placed content. It writes its keys straight into its content design.
class ContentDesignVariable : public ISerializable
{
public:
    // Null when it is of another kind.
    template <class Kind>
    const Kind* As() const
    {
        return dynamic_cast<const Kind*>(this);
    }
};

using DesignVariables = std::vector<std::shared_ptr<ContentDesignVariable>>;

// A kind of variable, as the function that makes a new one.
using VariableType = std::shared_ptr<ContentDesignVariable> (*)();
using VariableTypes = std::vector<VariableType>;

// For GetVariblesTypes: `return Adding<PowerVariable>(Base::GetVariblesTypes());`.
template <std::derived_from<ContentDesignVariable>... Kinds>
VariableTypes Adding(VariableTypes types)
{
    (types.push_back([]() -> std::shared_ptr<ContentDesignVariable> { return std::make_shared<Kinds>(); }), ...);
    return types;
}

}
