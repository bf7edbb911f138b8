#include "app/ContentCheck.h"

#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/platform/ContentIndex.h"
#include "engine/platform/Folders.h"
#include "game/Game.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

namespace Hexpop
{

namespace fs = std::filesystem;

namespace
{

constexpr std::size_t checkingThreads = 4;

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

ContentCheck::ContentCheck(std::vector<std::string> names, Inspect inspect)
{
    const auto all = std::make_shared<const std::vector<std::string>>(std::move(names));
    const auto shared = std::make_shared<const Inspect>(std::move(inspect));
    for (std::size_t share = 0; share < checkingThreads; ++share)
    {
        shares.push_back(std::async(std::launch::async, [this, all, shared, share] {
            for (std::size_t each = share; each < all->size() && !stopping.load(); each += checkingThreads)
            {
                if (const auto damage = (*shared)((*all)[each]))
                    Log::Write(LogType::Error, *damage);
            }
        }));
    }
}

ContentCheck::~ContentCheck()
{
    stopping = true;
}

void ContentCheck::Finish()
{
    try
    {
        for (auto& share : shares)
            share.get();
    }
    catch (const std::exception& exception)
    {
        stopping = true;
        throw ContentError(fmt::format("The content could not be checked: {}.", exception.what()));
    }
}

ContentCheck CheckContent()
{
    const fs::path& folder = Folders::Content();
    const auto describe = [folder](std::string_view name, std::string_view damage) {
        return fmt::format("The content file {} {}. Build or install the game again.", (folder / name).string(),
                           damage);
    };

    auto loaded = ContentIndex::Load(folder);
    if (!loaded)
        throw ContentError(describe(ContentIndex::fileName, "is missing or cut short"));
    const auto index = std::make_shared<const ContentIndex>(std::move(*loaded));

    // The most of the content, by far, and nothing that the start needs: it is shared among some threads, in turn by
    // size, so that each has about as much to read.
    std::vector<std::pair<std::uintmax_t, std::string>> dispensable;
    for (const auto& [name, file] : index->files)
    {
        if (IsDispensable(name))
            dispensable.emplace_back(file.size, name);
        else if (const auto damage = index->DamageOf(folder, name))
            throw ContentError(describe(name, *damage));
    }
    std::ranges::sort(dispensable, std::greater{});

    std::vector<std::string> names;
    for (auto& [size, name] : dispensable)
        names.push_back(std::move(name));
    return ContentCheck(std::move(names), [=](const std::string& name) -> std::optional<std::string> {
        if (const auto damage = index->DamageOf(folder, name))
            return describe(name, *damage);
        return std::nullopt;
    });
}

}
