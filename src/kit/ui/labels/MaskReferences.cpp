/*
 * Keeps a process-wide table from names to functions and calls the function whenever a value is
 * asked for. Nothing is cached, so GetType and Keys run the functions as well.
 */
#include "kit/ui/labels/MaskReferences.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "kit/runtime/routines/Threads.h"
#include "kit/utilities/text/Strings.h"

#include <map>

namespace Zerith::MaskReferences
{

namespace
{

struct Registry
{
    // Ordered by name, which gives Keys its order.
    std::map<std::string, std::function<Value()>> references;
};

}

void Initialize(const std::vector<Reference>& table)
{
    // Off the main thread the call leaves the table as it is.
    if (!Utils::IsMainThread())
        return;
    for (const auto& [name, method] : table)
        ProcessWide<Registry>().references[name] = method;
}

std::optional<Value> Get(const std::string& key)
{
    const auto& references = ProcessWide<Registry>().references;
    const auto found = references.find(key);
    if (found == references.end())
        return 0;

    std::optional<Value> value;
    // A function that throws leaves `value` empty.
    Guarded([&] { value = found->second(); });
    return value;
}

const std::type_info* GetType(const std::string& key)
{
    // The check comes first because Get answers 0 for an unknown name, which would pass for an
    // int.
    const auto value = ProcessWide<Registry>().references.contains(key) ? Get(key) : std::nullopt;
    return value ? std::visit([](const auto& held) { return &typeid(held); }, *value) : nullptr;
}

std::vector<ReferenceData> Keys()
{
    std::vector<ReferenceData> all;
    for (const auto& [name, method] : ProcessWide<Registry>().references)
        all.push_back({name, Get(name)});
    return all;
}

std::string ToText(const Value& value)
{
    // The qualified name is needed: a plain ToText would find this function, turn the held value
    // back into a Value and recurse without end.
    return std::visit([](const auto& held) { return Zerith::ToText(held); }, value);
}

}
