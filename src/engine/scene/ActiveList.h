#pragma once

#include "engine/core/ProcessWide.h"

#include <vector>

namespace Vantra
{

// The running components of one kind, oldest first. A component joins in OnEnable and leaves in OnDisable.
template <class T>
class ActiveList
{
public:
    // Copy it before doing anything that may enable or disable a component.
    static const std::vector<T*>& All() { return ProcessWide<ActiveList>().members; }

    static void Join(T& member) { ProcessWide<ActiveList>().members.push_back(&member); }
    static void Leave(T& member) { std::erase(ProcessWide<ActiveList>().members, &member); }

private:
    std::vector<T*> members;
};

}
