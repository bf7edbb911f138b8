#pragma once

#include "engine/core/ProcessWide.h"
#include "engine/scene/Component.h"
#include "kit/Kit.h"

namespace Zerith
{

// Base of a component T of which the scene holds one. The latest to be constructed is the instance, active or not.
template <class T>
class SceneComponentAssistant : public Component
{
public:
    static Ref<T> Instance() { return ProcessWide<Slot>().instance; }
    static void SetInstance(Ref<T> value) { ProcessWide<Slot>().instance = std::move(value); }

protected:
    // An override calls its base first.
    void OnConstructed() override { SetInstance(dynamic_cast<T*>(this)); }

private:
    struct Slot
    {
        Ref<T> instance;
    };
};

}
