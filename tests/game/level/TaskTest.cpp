/*
 * Plays the tasks that can complete a level early: collecting a colour, making a combo and letting
 * bubbles fall. Each test starts a task in a running session, pops chosen bubbles of a small
 * pattern and watches the task's own counters. A task that succeeds raises its completion event
 * and drops the stage, which leads to level 2; one that cannot succeed has to leave without the
 * event.
 */
#include "LevelTest.h"

#include "game/field/bubbles/Chunk.h"
#include "game/level/tasks/CollectionTask.h"
#include "game/level/tasks/ComboTask.h"
#include "game/level/tasks/FallingTask.h"
#include "kit/serialization/Serializator.h"

namespace Hexpop
{

namespace
{

class TaskTest : public LevelTest
{
protected:
    // Twelve of one colour hang from two mounted bubbles of another, beside a mounted bystander.
    static Pattern Curtain() { return MakeLevel("curtain", {"A0.......C", "1111", "1111", "1111"}); }

    // Runs a copy, so a change made for one test does not reach the shared prototype. The change
    // and the listener come before AddItem, which puts the task into the session and lets it
    // begin.
    template <class Task>
    std::shared_ptr<Task> StartTask(const std::function<void(Task&)>& change = nullptr)
    {
        const auto task = Serializator::Clone(BubbleLevelContent::GetItem<Task>());
        if (change)
            change(*task);
        Events().onLevelCompleteByTask.Add(task, [this](LevelTask&) { ++completions; });
        LevelSpace::Current()->AddItem(task);
        return task;
    }

    // The task has cut the mounts, so that everything fell and the level is complete.
    void ExpectTheStageToDrop(const LevelTask& task)
    {
        EXPECT_TRUE(RunUntil([] { return Member<LevelRoad>()->level == 2; }));
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(task.IsAlive());
    }

    // Counts over the whole test, also when it plays a second session, so later checks include the
    // earlier completions.
    int completions = 0;
};

}

TEST_F(TaskTest, ACollectionWantsThePlentifulColourAndDropsTheStage)
{
    Play({Curtain()});
    const auto task = StartTask<CollectionTask>();
    EXPECT_EQ(task->targetColor(), BubbleAt({0, 11})->color());
    EXPECT_THAT(task->targetCount(), testing::AllOf(testing::Ge(10), testing::Le(12)));

    // A bubble of the other colour does not count. Its mounted neighbour at {0, 12} survives and
    // keeps the curtain hanging.
    BubbleAt({1, 12})->Hit();
    RunSeconds(0.5f);
    EXPECT_EQ(task->currentCount(), 0);
    BubbleAt({0, 11})->chunk()->Hit();
    ExpectTheStageToDrop(*task);
}

TEST_F(TaskTest, AComboStartsOverWithEachShotAndAsksForMoreTheNextTime)
{
    Play({Curtain()});
    const auto task = StartTask<ComboTask>();
    // Takes one corner off the curtain, which leaves eleven bubbles for the combo that has to
    // succeed.
    BubbleAt({3, 9})->Hit();
    RunSeconds(0.5f);
    EXPECT_EQ(task->currentCombo(), 1);
    // Raising the event is enough to end the combo; the bystander only serves as the bubble that
    // was shot.
    Events().onShoot(*BubbleAt({9, 12}));
    EXPECT_EQ(task->currentCombo(), 0);

    BubbleAt({0, 11})->chunk()->Hit();
    ExpectTheStageToDrop(*task);
    EXPECT_EQ(StartTask<ComboTask>()->targetCombo(), 13);
}

TEST_F(TaskTest, FallingBubblesCountAndMountedChunksAreNotExpectedToFall)
{
    Play({Curtain()});
    const auto task = StartTask<FallingTask>();
    EXPECT_EQ(task->targetCount(), 7);
    // Popping the two bubbles of the mount lets all twelve below them fall, more than the seven
    // wanted.
    BubbleAt({0, 12})->chunk()->Hit();
    ExpectTheStageToDrop(*task);

    // The eight above are one mounted chunk, so only the two below could fall. That is too few for
    // a task, which gives up without another completion.
    Play({MakeLevel("mounted", {"A0000000", "11"})});
    const auto hopeless = StartTask<FallingTask>();
    EXPECT_TRUE(RunUntil([&] { return !hopeless->IsAlive(); }, 1));
    EXPECT_EQ(completions, 1);
}

TEST_F(TaskTest, WhatPopsAsTheLevelCompletesCountsUntilTheCounterHasGone)
{
    Play({Curtain()});
    const auto task = StartTask<CollectionTask>();
    // The event is raised by hand while the stage still stands, so the pops after it fall into the
    // time in which the counter is leaving.
    Events().onLevelComplete();
    BubbleAt({0, 11})->chunk()->Hit();
    EXPECT_TRUE(RunUntil([&] { return !task->IsAlive(); }, 1));
    EXPECT_EQ(completions, 1);
}

TEST_F(TaskTest, ATaskWithoutACounterLeavesWithItsLevel)
{
    Play({Curtain()});
    // No counter goes by this name, so the task has nothing to show its progress on. It must still
    // end with the level, and without a completion.
    const auto task = StartTask<ComboTask>([](ComboTask& combo) { combo.counterName = "Missing"; });
    PopEverything();
    ASSERT_TRUE(RunUntil([] { return Member<LevelRoad>()->level == 2; }));
    EXPECT_FALSE(task->IsAlive());
    EXPECT_EQ(completions, 0);
}

}
