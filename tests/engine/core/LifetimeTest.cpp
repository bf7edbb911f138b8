/*
 * Checks how long objects, event handlers and coroutines last, and what a reference to them gives
 * afterwards. The tests end a Thing, an Event or a Coroutine at an awkward moment, then read
 * counters or lists to see what still ran. A killed object stays readable until
 * Object::ReleaseDead, so that call must come before a throw is expected.
 */
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <gmock/gmock.h>

namespace Vantra
{
namespace
{

using testing::ElementsAre;

struct Countable
{
    virtual ~Countable() = default;
    int count = 0;
};

struct Thing : Object, Countable
{
    using Object::MarkDead;
    using Object::NextGeneration;

    Coroutine CountTwice()
    {
        ++count;
        co_yield nextFrame;
        ++count;
    }
};

TEST(RefTest, KilledIsNotFreedUntilTheFrameEnds)
{
    auto thing = std::make_shared<Thing>();
    const Ref<Countable> ref = static_cast<Countable*>(thing.get());
    thing->count = 7;
    EXPECT_TRUE(ref);

    thing->MarkDead();
    thing = nullptr;
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref->count, 7);

    Object::ReleaseDead();
    EXPECT_THROW(ref->count++, NullReference);
    EXPECT_TRUE(ref == Ref<Thing>());
}

TEST(HandleTest, GoesStaleWhenTheObjectIsReused)
{
    const auto thing = std::make_shared<Thing>();
    const Handle<Thing> firstUse = thing;
    thing->NextGeneration();
    const Handle<Thing> secondUse = thing;

    EXPECT_FALSE(firstUse);
    EXPECT_THROW(firstUse->count++, NullReference);
    EXPECT_TRUE(secondUse);
}

TEST(EventTest, FiresOnASnapshotAndSurvivesItsOwnDestruction)
{
    auto event = std::make_unique<Event<int>>();
    std::vector<int> heard;
    EventToken first = event->Add([&](int value) {
        event->Remove(first);
        event->Add([&](int) { event.reset(); });
        event->Add([&](int later) { heard.push_back(-later); });
        heard.push_back(value);
    });

    // The first call runs only the handler it began with, which records 1; the two handlers added
    // meanwhile wait. The second call runs those two: one destroys the event, and the other still
    // records -2.
    event->Invoke(1);
    event->Invoke(2);
    EXPECT_THAT(heard, ElementsAre(1, -2));
}

TEST(EventTest, HandlersGoWithTheirOwner)
{
    const auto killed = std::make_shared<Thing>();
    const auto removed = std::make_shared<Thing>();
    const auto kept = std::make_shared<Thing>();
    Event<> event;
    event.Add([&] { killed->MarkDead(); });
    for (Thing* owner : {killed.get(), removed.get(), kept.get()})
        event.Add(owner, [owner] { ++owner->count; });
    event.Remove(removed.get());

    // The first handler kills its object before that object's own handler has its turn, so the
    // count stays 0 although the handler was registered when the call began.
    event();
    EXPECT_THAT((std::vector{killed->count, removed->count, kept->count}), ElementsAre(0, 0, 1));
}

TEST(CoroutineTest, HoldsItsObjectFromTheCallToItsEnd)
{
    auto thing = std::make_shared<Thing>();
    const Ref ref = thing;
    const Coroutine routine = thing->CountTwice();
    thing = nullptr;
    // Calling CountTwice runs none of its body; the first MoveNext does.
    EXPECT_EQ(ref->count, 0);

    EXPECT_TRUE(routine.MoveNext());
    EXPECT_EQ(ref->count, 1);
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_FALSE(ref.Lock());
}

TEST(CoroutineTest, MayStepAndDropItselfWhileRunning)
{
    Coroutine routine;
    int steps = 0;
    // The pointers are parameters because a coroutine keeps copies of those in its frame, while
    // captures would die with the temporary lambda.
    routine = [](Coroutine* self, int* count) -> Coroutine {
        self->MoveNext();
        *self = nullptr;
        ++*count;
        co_yield nextFrame;
        ++*count;
    }(&routine, &steps);

    routine.MoveNext();
    // The nested step does nothing, and the dropped coroutine never gets past its yield.
    EXPECT_EQ(steps, 1);
}

TEST(CoroutineTest, AFailureReachesTheStepperOnce)
{
    const Coroutine routine = []() -> Coroutine {
        co_yield nextFrame;
        throw std::runtime_error("failed");
    }();
    routine.MoveNext();
    EXPECT_THROW(routine.MoveNext(), std::runtime_error);
    EXPECT_FALSE(routine.MoveNext());
}

}
}
