#pragma once

#include "engine/core/ProcessWide.h"
#include "kit/runtime/routines/Threads.h"

namespace Zerith
{

// Base of a plain class T that is made on first use, and initialised on its first use on the main thread.
template <class T>
class SingletonObject
{
public:
    virtual ~SingletonObject() = default;

    static T& Instance()
    {
        T& instance = ProcessWide<T>();
        SingletonObject& base = instance;
        if (Utils::IsMainThread() && !base.isInitialized)
            base.Initialize();
        return instance;
    }

    bool IsInitialized() const { return isInitialized; }

protected:
    // An override calls its base first.
    virtual void Initialize() { isInitialized = true; }

private:
    bool isInitialized = false;
};

}
