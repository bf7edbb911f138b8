#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace Vantra
{

// A listener written in content, such as {target: ../Popup, action: Close}. The action goes to the first component of
// the target that performs it. "SetActive" with the argument true or false works on any object.
struct AuthoredCall
{
    Ref<SceneObject> target;
    std::string action;
    std::string argument;

    void Describe(Fields& fields);
    void Invoke() const;
};

// False when no component of the object knows the action.
bool Perform(SceneObject& object, std::string_view action, const std::string& argument);

// An event with two kinds of listeners. Describe `authored`: clones then copy those, and never the run-time ones.
// Clear and Remove leave the authored listeners alone.
template <class... Args>
class AuthoredEvent : public Event<Args...>
{
public:
    std::vector<AuthoredCall> authored;

    void Invoke(Args... args) const
    {
        for (const AuthoredCall& call : std::vector(authored))
            call.Invoke();
        Event<Args...>::Invoke(args...);
    }

    void operator()(Args... args) const { Invoke(args...); }
};

}
