/*
 * Carries out actions named in content by offering them to the target's components in order, until
 * one accepts.
 */
#include "engine/scene/AuthoredEvent.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Vantra
{

void AuthoredCall::Describe(Fields& fields)
{
    fields("target", target);
    fields("action", action);
    fields("argument", argument);
}

void AuthoredCall::Invoke() const
{
    // A call without a target does nothing and logs nothing.
    if (target && !Perform(*target, action, argument))
        Log::ErrorOnce(fmt::format("Nothing on '{}' performs '{}'", target->Path(), action));
}

bool Perform(SceneObject& object, std::string_view action, const std::string& argument)
{
    if (action == "SetActive")
    {
        // Any argument other than "true" deactivates the object, an empty one included.
        object.SetActive(argument == "true");
        return true;
    }
    const auto components = object.components();
    return std::ranges::any_of(components, [&](const auto& component) { return component->Perform(action, argument); });
}

}
