#pragma once

#include "game/level/design/ContentDesignVariable.h"
#include "kit/utilities/collections/Collections.h"

#include <optional>
#include <string>
#include <typeindex>

namespace Hexpop
{

class BubbleLevelContent;

// A prototype of the library together with the values of its design variables.
class ContentDesign : public ISerializable
{
public:
    ContentDesign() = default;
    explicit ContentDesign(std::shared_ptr<BubbleLevelContent> reference,
                           std::optional<DesignVariables> variables = std::nullopt);

    // These two are the prototype's, and throw NullReference without one.
    const std::string& ID() const;
    std::type_index BaseType() const;

    // One of each kind that the prototype accepts, made on first use.
    const DesignVariables& Variables() const;

    template <class T>
    std::shared_ptr<T> GetVariable() const
    {
        return CastOne<T>(Variables());
    }

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    // Null when the library does not have the ID that was read.
    std::shared_ptr<BubbleLevelContent> Reference;

private:
    const BubbleLevelContent& Prototype() const;

    mutable std::optional<DesignVariables> variables;
};

}
