#pragma once

#include "kit/runtime/content/ContextedBehaviour.h"

namespace Zerith
{

// The body of a physical item: the component at the root of its template.
class SpaceMonitorObject : public ContextedBehaviour
{
public:
    static constexpr std::string_view colorBlindTag = "ColorBlind";

    // Its item has been killed. A poolable body is in the pool by then.
    virtual void Destroying() { Kill(); }

    // Switches the tagged objects below the body.
    void SetColorBlind(bool enabled);
};

}
