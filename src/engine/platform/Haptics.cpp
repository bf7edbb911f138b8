/*
 * Gives out the haptics set with Use or, while that pointer is null, one process-wide default that
 * does nothing.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/ProcessWide.h"

namespace Vantra
{

Haptics& Haptics::Current()
{
    const auto& chosen = ProcessWide<std::shared_ptr<Haptics>>();
    return chosen ? *chosen : ProcessWide<Haptics>();
}

void Haptics::Use(std::shared_ptr<Haptics> haptics)
{
    ProcessWide<std::shared_ptr<Haptics>>() = std::move(haptics);
}

}
