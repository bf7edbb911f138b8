/*
 * Counts a session's levels and picks a pattern for each stage. GetNextPattern tries an ordered
 * level first and then draws at random from a pool, which a drawn pattern leaves and which is
 * refilled once nothing in it fits. Level number, mask and biome filter the draws, so a change to
 * them counts from the next draw on.
 */
#include "game/level/catalogue/LevelRoad.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/platform/Prefs.h"
#include "game/level/session/SessionUI.h"
#include "game/meta/menu/FieldUI.h"
#include "kit/runtime/diagnostics/Diagnostics.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/ui/pages/UIPanel.h"
#include "kit/utilities/MyUtils.h"
#include "kit/utilities/random/RandomPicks.h"
#include "kit/utilities/scene/ObjectTag.h"

#include <utility>

namespace Hexpop
{

namespace
{

// A complete copy, or null when the level cannot be loaded. The catalogue keeps its previews, so that the slots of the
// levels played are let go with the session.
std::shared_ptr<EndlessLevelPattern> Loaded(const EndlessLevelPattern& pattern)
{
    auto complete = std::make_shared<EndlessLevelPattern>(pattern);
    return Guarded([&] { complete->LoadCompletely(); }) ? complete : nullptr;
}

}

std::string& LevelRoad::order()
{
    // A type of its own keeps this string apart from others held by ProcessWide.
    struct Order
    {
        std::string levelID;
    };
    return ProcessWide<Order>().levelID;
}

void LevelRoad::RefreshStats() const
{
    if (const auto fieldUI = context->Get<FieldUI>())
        fieldUI->SetLevel(level);
}

Coroutine LevelRoad::OnNextLevel(bool animationOnly)
{
    if (!animationOnly)
    {
        ++level;
        // A mask set for one level, such as Tutorial, ends with that level.
        mask = LevelMask::Regular;
    }
    RefreshStats();

    const auto nextLevelAnimator = ObjectTag::Get<ContentAnimator>("FieldUI.NextLevelAnimator");
    // Panel animations, a running announcement and any other page hold this up; all three have to
    // be clear in the same frame.
    while (UIPanel::uiAnimation() > 0 || (nextLevelAnimator && nextLevelAnimator->IsPlaying()) ||
           !UIManager::Instance()->IsCurrentPage(SessionUI::fieldPage))
        co_yield nextFrame;

    // Written after the wait, so that an announcement still playing keeps its old number.
    SessionUI::Write("FieldUI.NextLevelNumber", std::to_string(level));
    if (nextLevelAnimator)
        co_yield nextLevelAnimator->PlayAndWait("NextLevel");
}

std::shared_ptr<EndlessLevelPattern> LevelRoad::GetNextPattern()
{
    // An ordered level passes by the filters, stays in the pool and does not fix the biome. If it
    // cannot be loaded, a normal draw follows.
    if (const auto ordered = TakeOrdered())
    {
        if (auto loaded = Loaded(*ordered))
            return loaded;
    }

    std::shared_ptr<EndlessLevelPattern> pattern;
    for (auto drawn = Draw(); drawn && !(pattern = Loaded(*drawn)); drawn = Draw())
    {
        // Draw has filled allPatterns by now. Leaving both lists keeps a level that failed from
        // coming back with a refill, and lets the loop end, as each failure shortens the list.
        std::erase(*allPatterns, drawn);
        std::erase(poolPatterns, drawn);
    }

    if (pattern && pattern->biome != Biome::None)
        biome = pattern->biome;
    Diagnostics::Log("Biome", "Session", Hexpop::ToString(biome));
    return pattern;
}

LevelPatterns LevelRoad::QueryPatterns(const LevelPatterns& pool) const
{
    // None on either side fits: an Ice session takes Ice levels and those without a biome, but no
    // Lava.
    return Where(pool, [this](const auto& pattern) {
        return pattern->Has(mask) && pattern->levelRange.IsInRange(level) &&
               (biome == Biome::None || pattern->biome == Biome::None || pattern->biome == biome);
    });
}

const LevelPatterns& LevelRoad::GetPatterns()
{
    // Looked up once and copied, so that erasing from it leaves LevelWorld::all() whole. A
    // worldName set later has no effect.
    if (!allPatterns)
        allPatterns =
            FirstOrDefault(LevelWorld::all(), [this](const auto& world) { return world.name == worldName; }).levels;
    return *allPatterns;
}

std::shared_ptr<EndlessLevelPattern> LevelRoad::TakeOrdered()
{
    // order() goes before the pref. Both are empty afterwards, even if no level has the ID.
    const std::string levelID = order().empty() ? Prefs::GetString(testLevelKey) : std::exchange(order(), {});
    Prefs::DeleteKey(testLevelKey);
    if (levelID.empty())
        return nullptr;

    for (const LevelWorld& world : LevelWorld::all())
    {
        if (auto found = FirstOrDefault(world.levels, [&](const auto& level) { return level->levelID == levelID; }))
            return found;
    }
    return nullptr;
}

std::shared_ptr<EndlessLevelPattern> LevelRoad::Draw()
{
    const LevelPatterns& all = GetPatterns();
    if (poolPatterns.empty())
        poolPatterns = all;

    // Null here does not mean an empty pool: it may still hold levels for other numbers or biomes.
    auto pattern = GetRandom(QueryPatterns(poolPatterns));
    if (!pattern)
    {
        // Those that fit are used up: they all go back into the pool.
        const LevelPatterns fitting = QueryPatterns(all);
        // None of these is in the pool at this point, so no level gets in twice.
        poolPatterns.insert(poolPatterns.end(), fitting.begin(), fitting.end());
        pattern = MyUtils::GetRandom(fitting);
    }
    // The fallback ignores level number and biome, and what it gives is not used up, so it can
    // repeat.
    if (!pattern)
        return GetRandom(Where(all, [](const auto& fallback) { return fallback->Has(LevelMask::Error); }));

    std::erase(poolPatterns, pattern);
    return pattern;
}

}
