/*
 * Delays the freeing of killed objects and turns type information into readable names. MarkDead
 * clears the alive flag and parks a strong pointer in a process-wide list, which ReleaseDead
 * empties until no destructor adds more.
 */
#include "engine/core/Object.h"

#include "engine/core/ProcessWide.h"

#include <cstdlib>
#include <cxxabi.h>
#include <utility>
#include <vector>

namespace Vantra
{

namespace
{

struct Graveyard
{
    std::vector<std::shared_ptr<Object>> dead;
};

}

void Object::MarkDead()
{
    if (!std::exchange(alive, false))
        return;
    // The lock gives null when no shared_ptr owns the object, so nothing is parked then.
    if (auto self = weak_from_this().lock())
        ProcessWide<Graveyard>().dead.push_back(std::move(self));
}

void Object::ReleaseDead()
{
    // A destructor may kill more objects, so the list is emptied before anything in it is freed.
    auto& dead = ProcessWide<Graveyard>().dead;
    while (!dead.empty())
        std::exchange(dead, {}).clear();
}

std::string FullTypeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

std::string TypeName(const std::type_info& type)
{
    const std::string name = FullTypeName(type);
    // The search starts at the first '<', so dots in template arguments do not count: "A.Box<B.C>"
    // gives "Box<B.C>".
    const auto lastDot = name.rfind('.', name.find('<'));
    return lastDot == std::string::npos ? name : name.substr(lastDot + 1);
}

}
