/*
 * Builds stages full of bubbles and takes the running game through one session on such a stage.
 * Lattice draws the stages as rows of characters; PlayOn registers one, starts a session, lets the
 * view settle, hands the live context to the caller's function and opens the menu again. Its waits
 * for pages and for the mission panel go through Require, so one that fails throws before anything
 * is measured.
 */
#include "bench/Stages.h"

#include "autoplay/driver/Driver.h"
#include "autoplay/player/DrawnLevel.h"
#include "autoplay/player/Player.h"
#include "game/level/catalogue/LevelRoad.h"
#include "game/level/session/LevelRule.h"
#include "game/level/session/LevelSpace.h"
#include "game/meta/missions/MissionPanelField.h"

#include <fmt/core.h>

namespace Hexpop::Bench
{

namespace
{

// The view has arrived, and the level's number has been announced.
constexpr float arrivalSeconds = 4;

// `colorOf` is given a bubble's place in reading order.
Stage Lattice(std::string ID, int rowCount, const std::function<int(int)>& colorOf)
{
    std::vector<std::string> rows;
    for (int y = rowCount - 1, place = 0; y >= 0; --y)
    {
        std::string& row = rows.emplace_back(LevelPattern::maxWidth - y % 2, '0');
        for (char& cell : row)
            cell += colorOf(place++);
    }
    std::string& top = rows.front();
    // Moves three cells from digits to capital letters and keeps their colour: '2' becomes 'C'.
    for (char* cell : {&top.front(), &top[top.size() / 2], &top.back()})
        *cell += 'A' - '0';
    return DrawnLevel(std::move(ID), rows, rowCount);
}

int Patch(int place)
{
    // Places 0 to 2 give colour 0, 3 to 5 give 1, and 12 starts again at 0.
    return place / 3 % 4;
}

}

Stage FullStage(int rows)
{
    return Lattice(fmt::format("full-{}", rows), rows, Patch);
}

Stage AvalancheStage()
{
    // Of the 137 bubbles.
    constexpr int staying = 17;
    // Places 0 to 16 get colour 5, 17 to 76 colour 4, and the last 60 the patches, whose colours 0
    // to 3 cannot merge with either chunk.
    return Lattice("avalanche", smallRows, [](int place) {
        return place < staying ? 5 : place < staying + avalancheSize ? 4 : Patch(place);
    });
}

void Order(const Stage& stage)
{
    constexpr std::string_view world = "Benchmark";
    // Dropping the earlier world first keeps repeated calls from piling up worlds of the same
    // name.
    std::erase_if(LevelWorld::all(), [&](const LevelWorld& each) { return each.name == world; });
    LevelWorld::all().push_back({std::string(world), {stage}});
    LevelRoad::order() = stage->levelID;
}

void PlayOn(const Stage& stage, Player& player, const std::function<void(LiveContext&)>& measure)
{
    Order(stage);
    LevelSpace::Start();
    Require(Driver::WaitForPage("Loading") && Driver::WaitForPage("Field"), "the session starts");

    LiveContext& context = *LevelSpace::Current()->context();
    Require(Driver::RunUntil([&] { return !context.Contains<MissionPanelField>(); }), "the mission panel goes");
    Driver::RunSeconds(arrivalSeconds);

    measure(context);
    Require(player.GoToMenu(), "the menu opens");
}

void Require(bool condition, std::string_view expectation)
{
    if (!condition)
        throw std::runtime_error(fmt::format("Expected that {}; the page is '{}'", expectation, Driver::CurrentPage()));
}

}
