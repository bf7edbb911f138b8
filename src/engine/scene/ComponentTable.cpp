/*
 * Keeps the process-wide catalogue of component kinds, which can be searched by written name or by
 * C++ type. Both indexes are filled through Add, the second pointing into the first, and Transform
 * is in them from the start.
 */
#include "engine/scene/ComponentTable.h"

#include "engine/core/ProcessWide.h"
#include "engine/scene/Transform.h"

#include <map>
#include <unordered_map>

namespace Vantra
{

namespace
{

struct Registry
{
    Registry() { Add(ComponentType::Of<Transform>()); }

    void Add(const ComponentType& type)
    {
        // try_emplace keeps the first entry, so a repeated registration changes nothing, and a
        // clash of names throws before byType is touched.
        const ComponentType& stored = byName.try_emplace(type.name, type).first->second;
        if (stored.type != type.type)
            throw std::logic_error("Two kinds of component are named " + type.name);
        // Nodes of a std::map do not move, so this pointer stays valid as more types are added.
        byType.emplace(type.type, &stored);
    }

    std::map<std::string, ComponentType, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

}

const ComponentType* ComponentType::Find(std::string_view name)
{
    const auto& types = ProcessWide<Registry>().byName;
    const auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Find(std::type_index type)
{
    const auto& types = ProcessWide<Registry>().byType;
    const auto found = types.find(type);
    return found == types.end() ? nullptr : found->second;
}

void RegisterComponents(const ComponentTable& table)
{
    for (const ComponentType& type : table)
        ProcessWide<Registry>().Add(type);
}

}
