/*
 * Runs spaces and the entities in them frame by frame and checks life cycle, update order, body
 * pooling, visibility, camera and storage. Small types count or trace their own callbacks, so a
 * test reads what happened from plain fields. Most tests open a space, spawn items, let frames
 * pass and compare. The order of setup and frames matters, since spawning, killing and hiding take
 * effect at once while updates, movement and the view come with a pass.
 */
#include "RuntimeTest.h"

#include "engine/scene/Scene.h"
#include "kit/runtime/routines/Combinators.h"
#include "kit/runtime/routines/Waits.h"
#include "kit/runtime/spaces/SpaceCamera.h"
#include "kit/runtime/spaces/SpaceMonitor.h"
#include "kit/runtime/spaces/VisibilitySpecifiedJob.h"
#include "kit/runtime/time/GameTime.h"
#include "kit/serialization/Serializator.h"

namespace Zerith
{

namespace
{

using SpaceTest = RuntimeTest;

// Counts its passes and lets a test act in the middle of one through onUpdate.
struct Actor : SpacePhysicalItem, ISelfUpdate
{
    using SpacePhysicalItem::SpacePhysicalItem;

    void UpdateFrame(Updater& updater) override
    {
        // Counted before the hook runs, so a pass whose hook throws or destroys the space is still
        // counted.
        ++updates;
        if (onUpdate)
            onUpdate(updater);
    }

    Coroutine Idle()
    {
        // The loop has no end of its own, so the routine is still pending when its space is
        // destroyed.
        while (true)
        {
            ++steps;
            co_yield Wait(0);
        }
    }

    std::function<void(Updater&)> onUpdate;
    RoutineHandle idling;
    int updates = 0;
    int steps = 0;
};

struct Witness : GameEntity
{
    void Initialize() override { trace += "initialize "; }
    void OnAddToSpace(Space&) override { trace += "add "; }
    void OnEnable() override { trace += "enable "; }
    void OnDisable() override { trace += "disable "; }
    void OnKill() override
    {
        // Kill is called again from inside OnKill. If that call came back here, the trace would
        // gain a second word, so a trace with a single "kill" shows that it does not.
        trace += IsAlive() ? "kill" : "dead";
        Kill();
    }

    std::string trace;
};

// Its creation takes 0.1 seconds, which gives tests a time in which the space exists but is not
// yet enabled.
struct SlowSpace : Space
{
    Coroutine Complete() override
    {
        co_yield Wait(0.1f);
        filled = true;
    }

    bool filled = false;
};

struct Lamp : SpacePhysicalItem, IVisibilitySpecified
{
};

// It sees 9 units around the origin.
struct Viewer : GameEntity, IVisibilitySpecifiedCamera
{
    Vector2 position() const override { return {}; }
    float viewSize() const override { return 9; }
};

// Adds only the serializable interface to a plain item. Actor lacks it, and that decides which of
// the two is stored.
struct StoredItem : SpacePhysicalItem, ISerializable
{
    void Serialize(Writer& writer) const override { SpacePhysicalItem::Serialize(writer); }
    void Deserialize(const Reader& reader) override { SpacePhysicalItem::Deserialize(reader); }
};

struct StoredSpace : EmptySpace, ISerializable
{
    void Serialize(Writer& writer) const override { Space::Serialize(writer); }
    void Deserialize(const Reader& reader) override { Space::Deserialize(reader); }
};

}

TEST_F(SpaceTest, AnEntityHearsOfItsLifeInOrderAndDiesOnce)
{
    const auto entity = OpenSpace()->Spawn<Witness>();
    // The entity is already in the space. The trace holds a single "add", so a repeated AddItem
    // has no effect.
    entity->space->AddItem(entity);
    entity->Kill();
    entity->Kill();
    EXPECT_EQ(entity->trace, "initialize add enable disable kill");
}

TEST_F(SpaceTest, ASpaceIsEnabledAfterItsCreationAndRestoresWhatItSwitchedOff)
{
    Ref<SlowSpace> space;
    // The catcher has to be in place before Show, because it is what hands over the space while
    // that is still being made.
    Space::BlindCatchSpace<SlowSpace>([&](SlowSpace& made) { space = &made; });
    Space::Show<SlowSpace>();
    EXPECT_FALSE(space->enabled());
    ASSERT_TRUE(RunUntil([&] { return space->enabled(); }));
    EXPECT_TRUE(space->filled);

    const auto running = space->Spawn<Actor>("Coin");
    const auto resting = space->Spawn<Actor>();
    const auto doomed = space->Spawn<Actor>();
    // Three states meet the Hide: on, switched off by hand, and killed while hidden. Only the
    // first may come back with Show.
    resting->SetEnabled(false);
    Space::Hide(SpaceType::Of<SlowSpace>());
    doomed->Kill();
    RunFrames();
    EXPECT_EQ(running->updates, 0);

    Space::Show<SlowSpace>();
    RunFrames();
    EXPECT_EQ(running->updates, 1);
    EXPECT_FALSE(resting->enabled() || doomed->enabled());
    // The second Show brought back the hidden space instead of making another.
    EXPECT_EQ(Space::all().size(), 1u);
}

TEST_F(SpaceTest, ASpaceDestroyedDuringItsCreationIsNeitherFilledNorEnabled)
{
    Space::Show<SlowSpace>();
    // This pointer keeps the object readable after Destroy, while the Ref beside it already tests
    // as false.
    const auto space = std::static_pointer_cast<SlowSpace>(Space::all().front());
    const Ref<Space> held = space;
    space->Destroy();
    // A routine that outlives the space, such as a tutorial's, stops at its next test of it.
    EXPECT_FALSE(held);
    // Well beyond the 0.1 seconds of Complete, so a routine that was still running would have set
    // filled by now.
    RunSeconds(0.5f);
    EXPECT_FALSE(space->filled || space->enabled());
}

TEST_F(SpaceTest, DestroyingASpaceFromItsOwnPassFreesEverything)
{
    for (const bool fromRoutine : {true, false})
    {
        const auto space = OpenSpace();
        const auto context = space->context();
        const auto destroy = [space] { space->Destroy(); };
        // The destroyer is put in before the fifty actors, and their kill hooks expect 0 updates:
        // the pass must stop at the destruction and not go on to them.
        if (fromRoutine)
            space->coroutine.Run(ContinueWith(nullptr, destroy));
        else
            space->Spawn<Actor>()->onUpdate = [destroy](Updater&) { destroy(); };

        std::vector<Ref<Actor>> actors;
        for (int i = 0; i < 50; ++i)
        {
            const auto actor = space->Spawn<Actor>(i % 2 ? "Coin" : "Plain");
            actor->idling = space->coroutine.Run(actor->Idle());
            // The actor is now reachable from its own kill hook, from a hook of the space and from
            // the context. One link left uncut could keep it alive, and the Lock below would find
            // it.
            actor->onKill.Add([actor] { EXPECT_EQ(actor->updates, 0); });
            space->onAddItem.Add([actor](GameEntity&) {});
            context->SetArgument(actor);
            actors.emplace_back(actor);
        }

        RunFrames(2);
        EXPECT_FALSE(space.Lock());
        EXPECT_TRUE(std::ranges::none_of(actors, [](const auto& actor) { return actor.Lock() != nullptr; }));
        // Of 50 actors the 25 with odd numbers are coins, whose bodies return to the reserve. The
        // second round ends with 25 again, not 50, so it reused them.
        EXPECT_EQ(Reserve::Root()->children().size(), 25u);
        EXPECT_EQ(Scene::roots().size(), 1u);
    }
}

TEST_F(SpaceTest, APassUpdatesEachSubscriberOnceAndTakesNewcomersAfterwards)
{
    const auto space = OpenSpace();
    const auto first = space->Spawn<Actor>();
    const auto second = space->Spawn<Actor>();
    std::shared_ptr<Actor> newcomer;
    first->onUpdate = [&](Updater& updater) {
        // Brings the second actor's turn forward into the first one's. It still ends the pass with
        // 1 update, because its regular turn is then skipped.
        second->SureToUpdate(updater);
        newcomer = space->Spawn<Actor>();
    };
    RunFrames();
    EXPECT_THAT((std::array{first->updates, second->updates, newcomer->updates}), ElementsAre(1, 1, 0));

    // The exception ends the pass: first goes to 2, while second stays at 1 and newcomer at 0. The
    // next pass runs normally without the killed first, which gives 2, 2 and 1.
    first->onUpdate = [](Updater&) { throw std::runtime_error("broken"); };
    RunFrames();
    first->Kill();
    RunFrames();
    EXPECT_THAT((std::array{first->updates, second->updates, newcomer->updates}), ElementsAre(2, 2, 1));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SpaceTest, AMonitorShowsTheSpaceThatItNamesWhileItsObjectIsActive)
{
    // The scene text names the class, and a name can be found only once its type is registered.
    SpaceType::Register(SpaceType::Of<EmptySpace>());
    const auto object =
        LoadScene("- {name: A, components: {SpaceMonitor: {spaceType: {className: Zerith.EmptySpace}}}}");
    RunFrames(3);
    ASSERT_EQ(Space::all().size(), 1u);
    const auto shown = Space::all().front();
    EXPECT_TRUE(shown->enabled());
    // The space is switched off within this call; no frame passes before the check.
    object->SetActive(false);
    EXPECT_FALSE(shown->enabled());

    // A class once found is kept, and a name that names none is not looked up again.
    TypeSelector& selector = object->Get<SpaceMonitor>()->spaceType;
    selector.className = "Zerith.NoSpace";
    EXPECT_NE(selector.Emit<EmptySpace>(), nullptr);
    EXPECT_EQ(selector.GetTypeName(), "Zerith.NoSpace");

    TypeSelector unknown;
    unknown.className = "Zerith.NoSpace";
    EXPECT_EQ(unknown.Emit<Space>(), nullptr);
    EXPECT_EQ(unknown.GetTypeName(), "<null>");
}

TEST_F(SpaceTest, ACatcherWaitsUntilItTakesOne)
{
    const auto space = OpenSpace();
    int offers = 0;
    space->Spawn<Actor>();
    // Refuses the first offer and takes the second. A catcher that ended with a refusal would
    // leave the count at 1, and one that went on after taking would raise it to 3.
    space->Catch<Actor>([&](Actor&) { return ++offers == 2; });
    space->Spawn<GameEntity>();
    space->Spawn<Actor>();
    space->Spawn<Actor>();
    EXPECT_EQ(offers, 2);
}

TEST_F(SpaceTest, TheLinkerMovesAnItemAndPlacesItsBody)
{
    const auto item = OpenSpace()->Spawn<Actor>("Plain");
    item->SetPosition({1, 0});
    // One frame lasts a sixtieth of a second, so a speed of 60 moves the item by 1. The body stays
    // at zero until that pass.
    item->SetVelocity({0, 60});
    item->SetDirection(-90);
    EXPECT_EQ(item->body->transform().position(), Vector2::zero);
    RunFrames();
    EXPECT_EQ(item->body->transform().position(), (Vector2{1, 1}));
    // Directions are brought into the range of a full turn: -90 becomes 270.
    EXPECT_EQ(item->direction(), 270);
}

TEST_F(SpaceTest, AnItemNeverTouchesABodyThatHasGoneToAnother)
{
    const auto space = OpenSpace();
    const auto first = space->Spawn<Actor>("Coin");
    const auto body = first->body.ref().As<PooledBody>();
    std::shared_ptr<Actor> second;
    // The second coin is spawned in the middle of the first one's kill and receives the very body
    // that the first has just given up.
    first->onKill.Add([&] { second = space->Spawn<Actor>("Coin"); });
    first->Kill();
    // Switching the dead item on and off must not reach the body, which would otherwise go dark
    // under its new owner.
    first->SetEnabled(true);
    first->SetEnabled(false);

    EXPECT_EQ(second->body.ref(), body);
    EXPECT_TRUE(second->body && body->active());
    EXPECT_EQ(body->destructions, 0);
    second->Kill();
    EXPECT_EQ(body->destructions, 1);
}

TEST_F(SpaceTest, AnItemStaysVisibleFartherOutThanWhereItAppears)
{
    const auto space = OpenSpace();
    const auto lamp = space->Spawn<Lamp>();
    space->Spawn<Viewer>();
    // The order matters: 11.5 keeps a visible lamp visible but does not bring back a hidden one.
    // Hiding starts between 11.5 and 12.5, showing between 10.5 and 11.5.
    for (const auto& [x, visible] : {std::pair{11.5f, true}, {12.5f, false}, {11.5f, false}, {10.5f, true}})
    {
        lamp->SetPosition({x, 0});
        RunSeconds(0.1f);
        EXPECT_EQ(lamp->isVisible, visible) << x;
    }
}

TEST_F(SpaceTest, AnItemOfferedToTheVisibilityJobIsDecidedAtOnceWithTheViewOfTheLastPass)
{
    const auto space = OpenSpace();
    space->Spawn<Viewer>();
    // The position is set before the item is offered, because the offer itself already decides its
    // visibility.
    const auto placed = [](auto item, float x) {
        item->SetPosition({x, 0});
        return item;
    };

    // No pass has read the view yet, so it counts as none.
    const auto near = placed(std::make_shared<Lamp>(), 5);
    space->AddItem(near);
    EXPECT_FALSE(near->isVisible);
    RunFrames();
    EXPECT_TRUE(near->isVisible);

    auto& job = *space->GetJob<VisibilitySpecifiedJob>();
    const auto far = placed(std::make_shared<Lamp>(), 30);
    // The question has an effect: it hides the lamp at 30, outside the view that the last pass has
    // read.
    EXPECT_TRUE(job.IsSuitable(*far));
    EXPECT_FALSE(far->isVisible);

    // The job takes only items that ask for it, even from a direct subscription.
    const auto plain = placed(std::make_shared<SpacePhysicalItem>(), 50);
    EXPECT_FALSE(job.IsSuitable(*plain));
    job.Subscribe(*plain);
    RunSeconds(0.2f);
    EXPECT_TRUE(plain->isVisible);
}

TEST_F(SpaceTest, TheCameraFollowsItsTargetUpToTheDeadZone)
{
    GameTime::Initialize();
    const auto space = OpenSpace();
    const auto camera = space->Spawn<SpaceCamera>("Eye");
    camera->target = space->Spawn<Actor>();
    camera->target->SetPosition({3, 0});
    RunSeconds(4);
    // The target is at 3 and the camera comes to rest 0.2 short of it, at the edge of the dead
    // zone.
    EXPECT_NEAR(camera->camera->transform().position().x, 2.8f, 0.001f);

    camera->SetViewSize(10);
    // Zoom reports whether the size changed, and it is 10 already.
    EXPECT_FALSE(camera->Zoom(10));
    EXPECT_EQ(camera->GetDiscretor().GetValue(0.4f), 0.5f);
}

TEST_F(SpaceTest, AJumpingCameraWithALeadMovesThroughTheRestWithoutIt)
{
    const auto space = OpenSpace();
    const auto camera = space->Spawn<SpaceCamera>("Eye");
    camera->smooth = 0;
    camera->offset = {0, -1};
    camera->forward = {2, 0};
    std::vector<Vector2> moves;
    camera->onMove.Add([&](Vector2 position) { moves.push_back(position); });
    camera->target = space->Spawn<Actor>();
    camera->target->SetDirection(90);
    camera->target->SetPosition({3, 0});
    RunFrames();
    // Rest is {3, 0} plus the offset, so {3, -1}. The lead {2, 0} turned by 90 degrees is {0, 2},
    // which gives {3, 1}. All three moves fall in one frame.
    EXPECT_THAT(moves, ElementsAre(Vector2{3, 1}, Vector2{3, -1}, Vector2{3, -1}));
}

TEST_F(SpaceTest, AStoredSpaceComesBackWithItsSerializableItems)
{
    RegisterSerializables({SerializableType::Of<StoredItem>("Item"), SerializableType::NameOf<StoredSpace>("Space")});
    const auto source = Space::Create<StoredSpace>();
    source->Spawn<Actor>();
    const auto item = source->Spawn<StoredItem>();
    item->bodyName = "Coin";
    item->SetPosition({1, 2});
    item->SetRandom(ZRandom(42));

    const auto copy = Space::Create<StoredSpace>();
    Serializator::FromTextData(*copy, Serializator::ToTextData(*source));
    // The source holds two items, but the Actor is not serializable, so one arrives.
    ASSERT_EQ(copy->context()->Count<GameEntity>(), 1);
    const auto read = copy->context()->Get<StoredItem>();
    // The item was spawned without a body name and got one only before storing, so this body was
    // made from the text that was read.
    EXPECT_TRUE(read->body);
    EXPECT_EQ(read->position(), item->position());
    EXPECT_EQ(read->random().seed(), 42);
}

}
