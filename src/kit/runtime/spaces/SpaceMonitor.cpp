/*
 * Turns a class name from content into a registered space type, and shows or hides that space as
 * the component is enabled or disabled.
 */
#include "kit/runtime/spaces/SpaceMonitor.h"

namespace Zerith
{

std::string TypeSelector::GetTypeName() const
{
    // For display, "A.B" with assembly "C" gives "A.B, C".
    return assemblyName.empty() ? className : className + ", " + assemblyName;
}

const SpaceType* TypeSelector::GetSelectedType()
{
    if (selected || className == nullClassName)
        return selected;
    // The lookup uses className alone; assemblyName takes no part in it.
    selected = SpaceType::Find(className);
    if (!selected)
        className = nullClassName;
    return selected;
}

void TypeSelector::Describe(Fields& fields)
{
    fields("className", className);
    fields("assemblyName", assemblyName);
}

void SpaceMonitor::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields("spaceType", spaceType);
}

void SpaceMonitor::OnEnable()
{
    Space::Show(spaceType.GetSelectedType());
}

void SpaceMonitor::OnDisable()
{
    Space::Hide(spaceType.GetSelectedType());
}

void SpaceMonitor::OnKill()
{
    if (space)
        space->Destroy();
    space = nullptr;
}

}
