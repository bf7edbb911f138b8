#include "engine/physics/Rigidbody.h"
#include "game/field/Measures.h"
#include "game/field/bubbles/Bubble.h"
#include "game/level/catalogue/LevelRoad.h"
#include "game/level/session/LevelRule.h"
#include "game/level/session/LevelSpace.h"
#include "support/game/GameTest.h"

#include <map>

namespace Hexpop
{
namespace
{

// The levels are dealt out to this many processes.
constexpr int shards = 6;
// In units a second.
constexpr float restingSpeed = 0.1f;
// A structure stands still for a moment at the end of each swing.
constexpr int restingFrames = 20;
constexpr float patienceSeconds = 6;
// From where it was drawn. A rope bridge sags, and a raft rises to the ceiling.
constexpr float greatestDrift = slotPitch;

class EveryLevelTest : public GameTest, public testing::WithParamInterface<int>
{
protected:
    static void ExpectRest(const EndlessLevelPattern& level)
    {
        LevelRoad::order() = level.levelID;
        LevelSpace::Start();
        ASSERT_TRUE(Driver::RunUntil([] {
            const auto rule = LevelRule::myCurrent();
            return rule && rule->Has(LevelRule::State::OnLevel);
        }));

        const auto context = LevelSpace::Current()->context();
        // The stage's own complete copy: the catalogue keeps the preview.
        const auto played = context->GetArgument<EndlessLevelPattern>();
        ASSERT_TRUE(played && played->levelID == level.levelID);
        const std::vector<Ref<Bubble>> bubbles = context->GetAll<Bubble>(std::mem_fn(&Bubble::stageContent)).Snapshot();
        const auto hasBubble = [](const auto& slot) { return slot->template GetContent<Bubble>() != nullptr; };
        ASSERT_EQ(std::ssize(bubbles), std::ranges::count_if(played->slots, hasBubble));

        // What waits frozen above the view has to hold as well.
        for (const auto& content : context->GetAll<BubbleLevelContent>(std::mem_fn(&BubbleLevelContent::stageContent)))
        {
            if (auto* const frozen = dynamic_cast<IEdgeSensitive*>(content.Get()))
                frozen->FreezByEdge(false);
        }
        std::map<hexa, Vector2> drawn;
        for (const auto& bubble : bubbles)
            drawn[bubble->coordinate] = bubble->position();

        const auto hangs = [](const Ref<Bubble>& each) { return each && each->role() == Bubble::Role::Chunk; };
        const auto rests = [&](const Ref<Bubble>& each) {
            return !hangs(each) || each->rigidbody2D->velocity().magnitude() < restingSpeed;
        };
        int stillFrames = 0;
        EXPECT_TRUE(Driver::RunUntil(
            [&] {
                stillFrames = std::ranges::all_of(bubbles, rests) ? stillFrames + 1 : 0;
                return stillFrames > restingFrames;
            },
            patienceSeconds))
            << "It does not come to rest";

        ASSERT_TRUE(std::ranges::all_of(bubbles, hangs)) << "It has lost a bubble";
        for (const auto& bubble : bubbles)
        {
            ASSERT_LT((bubble->position() - drawn.at(bubble->coordinate)).magnitude(), greatestDrift)
                << bubble->coordinate.ToString();
        }
    }
};

TEST_P(EveryLevelTest, ComesToRestAsItWasDrawn)
{
    LaunchToMenu();
    const LevelPatterns levels = LevelWorld::all().at(0).levels;
    ASSERT_GT(std::ssize(levels), shards);
    for (int index = GetParam(); index < std::ssize(levels); index += shards)
    {
        SCOPED_TRACE(levels[index]->levelID);
        ExpectRest(*levels[index]);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryLevelTest, testing::Range(0, shards));

}
}
