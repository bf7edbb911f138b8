/*
 * On waking, looks up the required symbols in the Content instance; without one it logs an error
 * and keeps the object.
 */
#include "kit/runtime/legacy/SDSMask.h"

#include "engine/core/Log.h"
#include "kit/runtime/legacy/Content.h"
#include "kit/utilities/collections/Collections.h"

namespace Zerith::GameCore
{

void SDSMask::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("requirements", requirements);
}

void SDSMask::Awake()
{
    const auto content = Content::main();
    // Reads `content` only when called, which happens after the null check.
    const auto isDeclared = [&](const std::string& symbol) { return Contains(content->SDSymbols, symbol); };
    if (!content)
        Log::Error("Content manager is not found");
    else if (!std::ranges::all_of(requirements, isDeclared))
        object().Destroy();
}

}
