/*
 * Checks how objects are found, made, pooled and initialised, along with small services such as
 * vibration, reports and console commands. Spaces own a context that lists their members and
 * arguments; the asset manager turns catalogue templates into instances, and the reserve takes
 * killed ones back for the next request. Tests of the pool count the children of the reserve's
 * root and compare references to see whether an instance is new or reused. TakeErrors collects
 * what was logged, so a test can tell a logged failure from a silent one.
 */
#include "RuntimeTest.h"

#include "engine/platform/Haptics.h"
#include "engine/render/Sprite.h"
#include "kit/runtime/content/Behaviour.h"
#include "kit/runtime/diagnostics/QuickCommand.h"
#include "kit/runtime/diagnostics/Reporter.h"
#include "kit/runtime/haptics/Vibrator.h"
#include "kit/runtime/haptics/VibratorSettings.h"
#include "kit/runtime/jobs/JobSystem.h"
#include "kit/runtime/legacy/Content.h"

namespace Zerith
{

namespace
{

using ContentTest = RuntimeTest;

struct Marked : GameEntity
{
};

struct OtherSpace : EmptySpace
{
};

// Shares the base EmptySpace with OtherSpace but neither derives from the other, which the lookups
// by class depend on.
struct ThirdSpace : EmptySpace
{
};

// Records how many probes could be found at the moment of each initialisation, so the list's
// length tells how often it was initialised and its values tell what was registered by then.
struct Probe : Behaviour, ISelfUpdate
{
    void Initialize() override { peersSeen.push_back(static_cast<int>(FindAll<Probe>().size())); }
    void UpdateFrame(Updater&) override { ++updates; }

    std::vector<int> peersSeen;
    int updates = 0;
};

// Instances in the pool hang under the reserve's root, so its children are the pooled ones, of
// whatever template.
int PooledCount()
{
    return static_cast<int>(Reserve::Root()->children().size());
}

}

TEST_F(ContentTest, QueriesKeepTheOrderOfJoiningAsMembersComeAndGo)
{
    const auto space = OpenSpace();
    const auto context = space->context();
    const auto first = space->Spawn<Marked>();
    const auto plain = space->Spawn<GameEntity>();
    const auto second = space->Spawn<Marked>();
    EXPECT_THAT(context->GetAll<Marked>(), ElementsAre(first, second));

    const auto third = space->Spawn<Marked>();
    // Makes the third entity count as a copy of the plain one, for the query by original below.
    third->original = plain;
    // Leaving and joining again loses the old place: first now comes after third.
    space->RemoveItem(first);
    space->AddItem(first);
    second->Kill();
    EXPECT_THAT(context->GetAll<Marked>(), ElementsAre(third, first));
    // A query by original gives the original itself as well as its copies. First is left out, as
    // it has nothing to do with the plain entity.
    EXPECT_THAT(context->GetAll<GameEntity>({}, plain.get()), ElementsAre(plain, third));
    EXPECT_EQ(context->Count<GameEntity>([&](const GameEntity& entity) { return &entity != plain.get(); }), 2);
    // First is already a member, so adding it again is refused.
    EXPECT_FALSE(context->Add(first));
}

TEST_F(ContentTest, AWalkMeetsTheMembersPresentWhenItBegins)
{
    const auto space = OpenSpace();
    const auto context = space->context();
    const auto first = space->Spawn<Marked>();
    const auto second = space->Spawn<Marked>();
    // The result is a live view and not a copy: the entity spawned after this line appears in it,
    // and the one killed after it does not.
    const auto all = context->GetAll<Marked>();
    const auto late = space->Spawn<Marked>();
    second->Kill();
    EXPECT_THAT(all, ElementsAre(first, late));
    static_assert(!std::is_convertible_v<decltype(all), std::vector<Ref<Marked>>>, "a list is kept by Snapshot");

    // Those that leave and join again are not met twice, one that joins is not met, nor one that has left.
    const auto third = space->Spawn<Marked>();
    std::vector<std::shared_ptr<Marked>> newcomers;
    std::vector<Ref<Marked>> walked;
    for (const Ref<Marked>& member : all)
    {
        walked.push_back(member);
        // Each member met is removed and added again at the end, so a walk that followed the
        // changes would never finish. The limit turns that into a failed expectation.
        if (walked.size() > 4)
            break;
        space->RemoveItem(member);
        space->AddItem(member);
        if (member == first)
        {
            // Third was present when the walk began but is gone before its turn, and the newcomer
            // joins after the beginning. Neither may be met, which leaves first and late.
            third->Kill();
            newcomers.push_back(space->Spawn<Marked>());
        }
    }
    EXPECT_THAT(walked, ElementsAre(first, late));
}

TEST_F(ContentTest, ArgumentsAreFoundByTheirKeyOrOnRequestByTheirClass)
{
    const auto space = OpenSpace();
    const auto context = space->context();
    // The new space is in its own context, but not under the key EmptySpace, so it is found when a
    // lookup by class is asked for.
    EXPECT_FALSE(context->GetArgument<EmptySpace>());
    EXPECT_EQ(space, context->GetArgument<EmptySpace>(true));
    EXPECT_THROW(context->SetArgument<int>(nullptr), NullReference);

    context->SetArgument(space.Lock());
    context->SetArgument(std::make_shared<int>(7));
    // Removal goes by value and not by key, so the entry the space had from its creation is gone
    // too, while the number stays.
    context->RemoveArgument(space.Get());
    EXPECT_FALSE(context->GetArgument<Space>(true));
    EXPECT_EQ(*context->GetArgument<int>(), 7);

    // The first entry under the class or a base of it answers, and its value must be of the class.
    context->SetArgument<Space>(space.Lock());
    // The key Space is a base of OtherSpace, so this entry answers, but the value under it is an
    // EmptySpace. The lookup throws and does not go on to look for a better entry.
    EXPECT_THROW(context->GetArgument<OtherSpace>(true), std::bad_cast);
    // Object is a base of EmptySpace as well, but its entry was added later, so the earlier one
    // under Space still answers.
    context->SetArgument<Object>(OpenSpace().Lock());
    EXPECT_EQ(context->GetArgument<EmptySpace>(true), space);
}

TEST_F(ContentTest, AContextMadeWithArgumentsKeysThemByTheirOwnClasses)
{
    const auto empty = std::make_shared<EmptySpace>(), again = std::make_shared<EmptySpace>();
    const auto other = std::make_shared<OtherSpace>();
    const auto third = std::make_shared<ThirdSpace>();
    // The pointers are all typed as Space, yet the keys come from the objects behind them, and of
    // two EmptySpace values the first keeps the key. That is why a lookup under Space itself finds
    // nothing.
    const auto made = std::make_shared<LiveContext>(std::shared_ptr<Space>(empty), std::shared_ptr<Space>(other),
                                                    std::shared_ptr<Space>(again), std::make_shared<int>(4));
    EXPECT_EQ(made->GetArgument<EmptySpace>(), empty);
    EXPECT_EQ(made->GetArgument<OtherSpace>(), other);
    EXPECT_FALSE(made->GetArgument<Space>());
    EXPECT_EQ(*made->GetArgument<int>(), 4);
    // The key EmptySpace comes first and is a base of OtherSpace.
    EXPECT_THROW(made->GetArgument<OtherSpace>(true), std::bad_cast);

    // Nor is OtherSpace a base of ThirdSpace.
    const auto apart = std::make_shared<LiveContext>(std::shared_ptr<EmptySpace>(other), std::shared_ptr<Space>(third));
    EXPECT_EQ(apart->GetArgument<ThirdSpace>(true), third);
}

TEST_F(ContentTest, TheCatalogueListsNamedItemsFirstAndThenWholeFolders)
{
    Files::Replace(dataFolder / "templates/loot/coins.yaml", "- {name: Coin}");
    Files::Replace(dataFolder / "sprites/icons/star.svg", R"(<svg width="8" height="8"/>)");
    // The item that exists nowhere is passed over without an error, as the empty log below shows.
    WriteCatalogue("[{item: Gem}, {item: Missing}, {path: templates/loot}, {path: sprites/icons}]");

    EXPECT_EQ(AssetManager::Emit<PooledBody>("")->object().name, "Gem");
    EXPECT_EQ(AssetManager::Create(AssetManager::NameHash("Coin"))->name, "Coin");
    // Fixes the hash to an exact value, so a change of algorithm shows up here. The top bit is
    // set, so the signed result is negative.
    EXPECT_EQ(AssetManager::NameHash("a"), static_cast<std::int32_t>(0xE40C292C));
    EXPECT_TRUE(AssetManager::GetAsset<Sprite>("star"));
    // Plain is in neither the named items nor the listed folders. Create answers with nothing and
    // stays silent, while Emit below logs an error for the same name.
    EXPECT_FALSE(AssetManager::Create("Plain"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    EXPECT_FALSE(AssetManager::Emit<SpaceMonitorObject>("Plain"));
    EXPECT_THAT(TakeErrors(), ElementsAre("The prefab is not found in the storage"));
    // Carrying the name of a listed template is not enough: an object built by hand is refused as
    // a source.
    const auto stranger = SceneObject::Create("Gem")->Add<PooledBody>();
    EXPECT_THROW(AssetManager::Emit<PooledBody>(stranger), std::invalid_argument);
}

TEST_F(ContentTest, AKilledInstanceIsPooledOnceAndComesBackLikeNew)
{
    const auto context = OpenSpace()->context();
    const auto coin = AssetManager::Emit<PooledBody>("Coin", context);
    // The handle stands for this one use of the instance. It goes empty at the kill, while the
    // plain reference still reaches the pooled object.
    const Handle<PooledBody> firstUse = coin;
    coin->transform().SetPosition({3, 4});
    coin->Kill();
    // The second kill must do nothing. Otherwise the same instance would be in the pool twice and
    // could be handed to two owners.
    coin->Kill();
    EXPECT_FALSE(firstUse);
    EXPECT_EQ(coin->rollouts, 1);
    EXPECT_FALSE(context->Contains(coin.Get()));

    // The pool is kept by template, so a request for a Gem does not get the waiting Coin, and the
    // next request for a Coin does.
    EXPECT_NE(AssetManager::Emit<PooledBody>("Gem", context), coin);
    EXPECT_EQ(AssetManager::Emit<PooledBody>(AssetManager::GetPrefab<PooledBody>("Coin"), context), coin);
    EXPECT_TRUE(coin->object().activeInHierarchy() && !coin->object().parent() && context->Contains(coin.Get()));
    EXPECT_EQ(coin->transform().position(), Vector2::zero);
    EXPECT_EQ(coin->initializations, 2);

    coin->Kill();
    // Emitted without a context, a pooled instance is not initialised again, so the count stays at
    // 2.
    EXPECT_EQ(AssetManager::Emit<PooledBody>("Coin"), coin);
    EXPECT_EQ(coin->initializations, 2);
}

TEST_F(ContentTest, ACopyMadeAheadComesToLifeAsTheNextNewInstanceAndNotBefore)
{
    const auto coin = AssetManager::GetPrefab<PooledBody>("Coin");
    AssetManager::CopyAhead(coin);
    AssetManager::CopyAhead(coin);
    EXPECT_EQ(AssetManager::CopiesAhead(coin), 2);
    EXPECT_EQ(AssetManager::CopiesAhead(AssetManager::GetPrefab<PooledBody>("Gem")), 0);
    // The copies exist but sleep: none has joined the global context.
    EXPECT_FALSE(LiveContext::globalContext()->Contains<PooledBody>());

    const auto first = AssetManager::Emit<PooledBody>("Coin");
    EXPECT_EQ(AssetManager::CopiesAhead(coin), 1);
    EXPECT_EQ(first->initializations, 1);
    EXPECT_TRUE(first->object().activeInHierarchy());
    EXPECT_EQ(AssetManager::TemplateOf(*first), coin);

    // A pooled one still goes first, and an instance stands for its template.
    first->Kill();
    EXPECT_EQ(AssetManager::Emit<PooledBody>("Coin"), first);
    // Given an instance, the copy is made of its template, so the count for the coin goes from 1
    // to 2. First is out of the pool, so the next request has to use up one of them.
    AssetManager::CopyAhead(first);
    EXPECT_EQ(AssetManager::CopiesAhead(coin), 2);
    EXPECT_NE(AssetManager::Emit<PooledBody>("Coin"), first);
    EXPECT_EQ(AssetManager::CopiesAhead(coin), 1);
}

TEST_F(ContentTest, PreparationTopsThePoolUpAndSurvivesBadRequests)
{
    const auto coin = AssetManager::GetPrefab<PooledBody>("Coin");
    Reserve::Prepare(SceneObject::Create("Stranger")->Add<PooledBody>(), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("wrong reference")));

    Reserve::Prepare(coin, 3);
    // Requests for the same template do not add up: after asking for 3 and then 2 the pool holds
    // 3, not 5. One instance is made at once and the others within the next frame.
    Reserve::Prepare(coin, 2);
    EXPECT_EQ(PooledCount(), 1);
    RunFrames();
    EXPECT_EQ(PooledCount(), 3);

    Reserve::Prepare(coin, 3);
    Reserve::Prepare(AssetManager::GetPrefab<PooledBody>("Gem"), 1);
    EXPECT_EQ(PooledCount(), 4);

    // With the root destroyed its pooled instances are gone too. The next kill has to find a new
    // root and not a dead one.
    Reserve::Root()->DestroyNow();
    AssetManager::Emit<PooledBody>("Coin")->Kill();
    EXPECT_EQ(PooledCount(), 1);
}

TEST_F(ContentTest, PreparedInstancesGoOutBeforeThoseThatWaitedInThePool)
{
    const auto waited = AssetManager::Emit<PooledBody>("Coin");
    waited->Kill();
    // The instance already waiting counts towards the three, so two new ones are made. They are
    // handed out first, and the one that waited comes last.
    Reserve::Prepare(AssetManager::GetPrefab<PooledBody>("Coin"), 3);
    RunFrames();
    ASSERT_EQ(PooledCount(), 3);

    std::vector<Ref<PooledBody>> taken;
    for (int i = 0; i < 3; ++i)
        taken.push_back(AssetManager::Emit<PooledBody>("Coin"));
    EXPECT_NE(taken[0], taken[1]);
    EXPECT_EQ(taken[2], waited);
}

TEST_F(ContentTest, ATrimLetsGoOfWhatRecentPeriodsDidNotNeedButKeepsWhatWasPrepared)
{
    Reserve::Prepare(AssetManager::GetPrefab<PooledBody>("Gem"), 2);
    std::vector<Ref<PooledBody>> crowd;
    for (int i = 0; i < 5; ++i)
        crowd.push_back(AssetManager::Emit<PooledBody>("Coin"));
    // The five coins are out together for a period, so the trim still keeps five, and with the two
    // prepared gems the pool holds 7.
    RunFrames();
    for (const auto& coin : crowd)
        coin->Kill();
    Reserve::Trim();
    ASSERT_EQ(PooledCount(), 7);

    // Then only two coins are out at once, until the crowd is eight periods behind.
    Ref<PooledBody> first;
    Ref<PooledBody> second;
    for (int period = 1; period <= 8; ++period)
    {
        first = AssetManager::Emit<PooledBody>("Coin");
        second = AssetManager::Emit<PooledBody>("Coin");
        first->Kill();
        second->Kill();
        Reserve::Trim();
        RunFrames();
        // Through seven periods the crowd still counts as recent need. In the eighth it drops out,
        // and 2 coins in use at once plus 2 prepared gems make 4, although no gem was ever taken.
        EXPECT_EQ(PooledCount(), period < 8 ? 7 : 4) << "after period " << period;
    }
    EXPECT_TRUE(first->object().parent() == Reserve::Root() && second->object().parent() == Reserve::Root());
    // First was killed before second, so it is the first of the two to come back.
    EXPECT_EQ(AssetManager::Emit<PooledBody>("Coin"), first);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ContentTest, FlaggedBehavioursAreAllFindableBeforeAnyInitialisesAndInitialiseOnce)
{
    RegisterComponents({ComponentType::Of<Probe>()});
    // A is active and initialises when no probe can be found yet. B and C are inactive but
    // flagged, so they must be findable without being woken, while D lacks the flag and stays
    // unknown.
    LoadScene(R"(
- {name: A, components: {Probe: {contextTag: {ID: awake, registerOnLaunch: true}}}}
- {name: B, active: false, components: {Probe: {contextTag: {ID: asleep, registerOnLaunch: true}}}}
- {name: C, active: false, components: {Probe: {contextTag: {ID: too, registerOnLaunch: true}}}}
- {name: D, active: false, components: {Probe: {contextTag: {ID: unflagged}}}}
)");
    Behaviour::InitializeOnLoad();
    JobSystem::Initialize();
    const auto awake = Behaviour::GetByID<Probe>("awake");
    const auto asleep = Behaviour::GetByID<Probe>("asleep");
    // IDs are compared with regard to case, so Awake is not awake.
    EXPECT_FALSE(Behaviour::GetByID<Probe>("unflagged") || Behaviour::GetByID<Probe>("Awake"));

    RunFrames(2);
    asleep->SetActive(true);
    awake->SetEnabled(false);
    RunFrames();
    EXPECT_THAT(awake->peersSeen, ElementsAre(0));
    // Counts awake, asleep and the third flagged probe, which is still inactive. The unflagged one
    // is not among them.
    EXPECT_THAT(asleep->peersSeen, ElementsAre(3));
    // Two frames ran before it was disabled, and the third goes to asleep alone.
    EXPECT_EQ(awake->updates, 2);
    EXPECT_EQ(asleep->updates, 1);

    asleep->object().DestroyNow();
    Behaviour::GetByID<Probe>("too")->object().DestroyNow();
    EXPECT_THAT(Behaviour::FindAll<Probe>(), ElementsAre(awake));
}

TEST_F(ContentTest, OnlySwitchingVibrationOnGivesATestPulse)
{
    struct Motor : Haptics
    {
        void Pulse(std::chrono::milliseconds length) override { pulses.push_back(length.count()); }
        std::vector<long> pulses;
    };
    const auto motor = std::make_shared<Motor>();
    Haptics::Use(motor);

    VibratorSettings settings;
    settings.Initialize();
    // Lengths are passed on in whole milliseconds: 0.0205 seconds arrive as 20.
    Vibrator::AndroidVibrate(0.0205f);
    // While vibration is off, Vibrate sends nothing. Switching it on gives the pulse of 300, and
    // switching it on again gives none, as nothing changes.
    settings.SetVibeEnable(false);
    Vibrator::Vibrate();
    settings.SetVibeEnable(true);
    settings.SetVibeEnable(true);
    EXPECT_THAT(motor->pulses, ElementsAre(20, 300));
}

TEST_F(ContentTest, ABrokenReportIsDroppedAndTheOthersStay)
{
    // The return type is written out because the body only throws, and the lambda would otherwise
    // return void.
    Reporter::AddTextReport("broken", []() -> std::string { throw std::runtime_error("no"); });
    Reporter::AddTextReport("tabs", [] { return "a\tb"; });
    EXPECT_FALSE(Reporter::GetReport("broken"));
    EXPECT_FALSE(Reporter::GetReport("unknown"));
    EXPECT_EQ(TakeErrors().size(), 2u);
    // A tab becomes three spaces in the report's text.
    EXPECT_EQ(Reporter::GetReport("tabs")->GetTextReport(), "a   b");
    EXPECT_THAT(Reporter::GetActionsList(), ElementsAre("tabs"));
}

TEST_F(ContentTest, AQuickCommandKnowsItsParametersAndPassesThemOn)
{
    const QuickCommand command(
        "say", "", {}, +[](const std::string& word, int times) { return word + char('0' + times); });
    Coroutine answer;
    // The word there cannot be read as the number the second parameter needs, so the command
    // declines and does not run.
    EXPECT_FALSE(command.TryExecute("say hi there", answer));
    ASSERT_TRUE(command.TryExecute("say hi 3", answer) && answer.MoveNext());
    const Coroutine line = answer.Current();
    EXPECT_EQ(dynamic_cast<ConsoleLine&>(*line.Get()).text, "hi3");
}

TEST_F(ContentTest, TheOlderCatalogueEmitsRegisteredCopiesAndMasksObjects)
{
    using namespace GameCore;
    AddTemplates("- {name: Old, components: {ILiveContent: {}}}");
    // The list also holds an empty entry, which must do no harm. With ON as the sole defined
    // symbol, the mask that also requires OFF removes its object, and the other keeps its own.
    const auto content = LoadScene(R"(
- name: Content
  components: {Content: {cItems: ["@Old", ~], SDSymbols: [ON]}}
  children:
    - {name: Kept, components: {SDSMask: {requirements: [ON]}}}
    - {name: Masked, components: {SDSMask: {requirements: [ON, OFF]}}}
)");
    const auto first = Content::Emit("Old");
    // Emitting from an instance makes another copy that is registered under the same original,
    // which is why the query by first finds both.
    const auto second = Content::Emit<ILiveContent>(first);
    EXPECT_THAT(ILiveContent::GetAll<ILiveContent>(nullptr, first.Get()), ElementsAre(first, second));
    EXPECT_THROW(Content::Emit("New"), std::invalid_argument);

    ILiveContent::KillEverything();
    // The killed objects are checked a frame later, and their references are empty by then.
    RunFrames();
    EXPECT_FALSE(first || second || content->Find("Masked"));
    EXPECT_TRUE(content->Find("Kept"));
}

}
