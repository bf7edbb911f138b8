/*
 * Turns a missing event hub into an exception, so that callers get a reference and need no null
 * check.
 */
#include "game/level/session/LevelEvents.h"

#include "kit/runtime/content/LiveContext.h"

namespace Hexpop
{

LevelEvents& LevelEvents::Of(const Ref<LiveContext>& context)
{
    const auto events = context->GetArgument<LevelEvents>();
    if (!events)
        throw NullReference("The context belongs to no play session");
    return *events;
}

}
