#pragma once

#include "kit/runtime/content/Behaviour.h"

namespace Zerith
{

class Space;
struct SpaceType;

// Names a registered class of space in content.
struct TypeSelector
{
    static constexpr std::string_view nullClassName = "<null>";

    std::string GetTypeName() const;
    // Null when there is no such class; className then becomes nullClassName.
    const SpaceType* GetSelectedType();

    void Describe(Fields& fields);

    std::string className;
    std::string assemblyName;
};

// Shows a space while its object is active.
class SpaceMonitor : public Behaviour
{
public:
    void Describe(Fields& fields) override;

    TypeSelector spaceType;
    // When set, it is destroyed with this component.
    Ref<Space> space;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnKill() override;
};

}
