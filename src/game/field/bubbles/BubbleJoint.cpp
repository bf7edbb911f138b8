/*
 * Lists a joint with both of its bubbles and passes a change of its enabled state on to them.
 */
#include "game/field/bubbles/BubbleJoint.h"

#include "game/field/bubbles/Bubble.h"

#include <utility>

namespace Hexpop
{

void BubbleJoint::Apply()
{
    for (const auto& end : {pair.a, pair.b})
        end->joints.push_back(shared_from_this());
}

void BubbleJoint::Break()
{
    // The two lists own the joint, so this reference keeps it alive while it is taken off them.
    const auto self = shared_from_this();
    for (const auto& end : {pair.a, pair.b})
    {
        if (end)
            std::erase(end->joints, self);
    }
}

const Ref<Bubble>& BubbleJoint::GetAnother(const Bubble& bubble) const
{
    return pair.a == &bubble ? pair.b : pair.a;
}

void BubbleJoint::SetEnabled(bool value)
{
    // A call that comes back with the same value stops here.
    if (std::exchange(_enabled, value) != value)
        SetEnable(value);
}

void BubbleJoint::SetEnable(bool enable)
{
    for (const auto& end : {pair.a, pair.b})
    {
        if (end)
            end->SetEnabled(enable);
    }
}

}
