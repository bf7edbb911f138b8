#pragma once

#include "engine/core/Coroutine.h"
#include "kit/Kit.h"

namespace Zerith
{

// A hook around the launch methods.
class OnLaunchModifier : public Object
{
public:
    // Before any scene exists.
    virtual void BeforeSceneLoaded() = 0;
    // Before the first launch method.
    virtual Coroutine PreLoad() = 0;
    // After the last launch method and the timing report.
    virtual Coroutine PostLoad() = 0;
};

}
