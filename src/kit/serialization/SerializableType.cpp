/*
 * Keeps one process-wide registry of serializable classes, searched by stored name when reading
 * and by C++ type when writing or cloning. A mutex guards registration and both lookups.
 */
#include "kit/serialization/SerializableType.h"

#include "engine/core/ProcessWide.h"

#include <map>
#include <mutex>

namespace Zerith
{

namespace
{

struct Registry
{
    std::mutex mutex;
    std::map<std::type_index, SerializableType> outcomingTypes;
    // Points into outcomingTypes, whose map nodes never move, and nothing is erased, so the
    // pointers that Find hands out stay valid after the lock is released.
    std::map<std::string, const SerializableType*, std::less<>> incomingTypes;

    void AddName(const std::string& name, const SerializableType& type)
    {
        // A name already taken keeps its first owner, and emplace returns that one. The same class
        // passes; a different one throws.
        if (!name.empty() && incomingTypes.emplace(name, &type).first->second != &type)
            throw std::logic_error("Two serializable classes are named " + name);
    }
};

}

const SerializableType* SerializableType::Find(std::string_view key)
{
    auto& registry = ProcessWide<Registry>();
    const std::scoped_lock lock(registry.mutex);
    const auto found = registry.incomingTypes.find(key);
    return found == registry.incomingTypes.end() ? nullptr : found->second;
}

const SerializableType* SerializableType::Find(std::type_index type)
{
    auto& registry = ProcessWide<Registry>();
    const std::scoped_lock lock(registry.mutex);
    const auto found = registry.outcomingTypes.find(type);
    return found == registry.outcomingTypes.end() ? nullptr : &found->second;
}

void RegisterSerializables(const SerializableTable& table)
{
    auto& registry = ProcessWide<Registry>();
    const std::scoped_lock lock(registry.mutex);
    for (const SerializableType& type : table)
    {
        // A class registered before keeps its first entry, so its names compare equal to it again.
        const SerializableType& stored = registry.outcomingTypes.emplace(type.type, type).first->second;
        registry.AddName(type.fullName, stored);
        registry.AddName(type.shortKey, stored);
    }
}

}
