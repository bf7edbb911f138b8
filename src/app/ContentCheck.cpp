#include "app/ContentCheck.h"

#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/platform/ContentIndex.h"
#include "engine/platform/Folders.h"
#include "game/Game.h"

#include <algorithm>
#include <ranges>

namespace Hexpop
{

namespace
{

// The loss of one of these costs a picture, a sound, a level or some words. Any other could leave a page without a way
// out, or have the player's save written back without what the lost file describes.
bool IsDispensable(std::string_view name)
{
    constexpr std::string_view beginnings[] = {"sprites/",  "sounds/",    "music/",  "Levels/level_",
                                               "fonts/wqy", "Languages/", "sandbox/"};
    return name.ends_with(".txt") ||
           std::ranges::any_of(beginnings, [name](std::string_view each) { return name.starts_with(each); });
}

}

void CheckContent()
{
    const auto& folder = Folders::Content();
    const auto describe = [&](std::string_view name, std::string_view damage) {
        return fmt::format("The content file {} {}. Build or install the game again.", (folder / name).string(),
                           damage);
    };

    const auto index = ContentIndex::Load(folder);
    if (!index)
        throw ContentError(describe(ContentIndex::fileName, "is missing or cut short"));

    for (const auto& name : index->files | std::views::keys)
    {
        const auto damage = index->DamageOf(folder, name);
        if (damage && !IsDispensable(name))
            throw ContentError(describe(name, *damage));
        if (damage)
            Log::Write(LogType::Error, describe(name, *damage));
    }
}

}
