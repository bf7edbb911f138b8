#pragma once

#include "kit/runtime/content/Behaviour.h"
#include "kit/runtime/spaces/Space.h"

namespace Zerith
{

// Names a registered class of space in content.
struct TypeSelector
{
    static constexpr std::string_view nullClassName = "<null>";

    std::string GetTypeName() const;
    // Found once and kept. Null when there is no such class; className then becomes nullClassName, which is not
    // looked up again.
    const SpaceType* GetSelectedType();

    // A bare object of the class, which Space::Create has not set up. Null when there is none, or it is not a T.
    template <class T>
    std::shared_ptr<T> Emit(std::shared_ptr<LiveContext> context = nullptr)
    {
        const SpaceType* const type = GetSelectedType();
        return type ? std::dynamic_pointer_cast<T>(type->make(std::move(context))) : nullptr;
    }

    void Describe(Fields& fields);

    std::string className;
    std::string assemblyName;

private:
    const SpaceType* selected = nullptr;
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
