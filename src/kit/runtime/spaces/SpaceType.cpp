/*
 * Keeps one process-wide list of space types and finds them by exact name; of two with the same
 * name, the first registered wins.
 */
#include "kit/runtime/spaces/SpaceType.h"

#include "engine/core/ProcessWide.h"

#include <algorithm>

namespace Zerith
{

namespace
{

using Registry = std::vector<const SpaceType*>;

}

// Stores the pointer alone, so the type must live as long as the registry, as the static in Of
// does.
void SpaceType::Register(const SpaceType* type)
{
    ProcessWide<Registry>().push_back(type);
}

const SpaceType* SpaceType::Find(std::string_view name)
{
    const auto& types = ProcessWide<Registry>();
    const auto found = std::ranges::find(types, name, &SpaceType::name);
    return found == types.end() ? nullptr : *found;
}

}
