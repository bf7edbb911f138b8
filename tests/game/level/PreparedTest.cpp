/*
 * Checks that work done ahead of its need is both used and given back. Each test reads a running
 * count, of sprites rasterized or of effect copies held, and compares it around the moment that
 * should or should not change it. The counts belong to the engine and not to a session, so a test
 * takes its starting figure first and compares with that where it can.
 */
#include "LevelTest.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/DataNode.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "game/field/bubbles/BubbleBody.h"
#include "game/level/stage/PreparedAhead.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/utilities/effects/IEffect.h"

namespace Hexpop
{
namespace
{

class PreparedTest : public LevelTest
{
protected:
    static Ref<Bubble> AnyBubble()
    {
        return LevelSpace::Current()->context()->Get<Bubble>(std::mem_fn(&Bubble::stageContent));
    }
};

TEST_F(PreparedTest, ABubbleIsPreparedForEverySizeThatItsPopTakesItTo)
{
    AnimationClip::Add(DataNode::Parse(
        "test-pop: {tracks: [{target: Look, property: scale, keys: [[0, 1], [0.05, 3, Out], [0.13, 0, In]]}]}",
        "clips.yaml"));
    Play();
    RunSeconds(1);
    const auto bubble = AnyBubble();
    ASSERT_TRUE(bubble && bubble->bubbleBody);
    SceneObject& body = bubble->bubbleBody->object();
    // The clip is swapped before PrepareLook, since the sizes to prepare come from the clip that
    // the body holds at that time.
    body.Get<ContentAnimator>()->clips["Destroying"] = AnimationClip::Find("test-pop");
    bubble->PrepareLook();

    // Drawn as it stands first, so that only the sizes of the pop are left.
    DrawList list;
    Rendering::BuildScreen(list);
    const std::uint64_t prepared = Sprite::rasterized();
    const auto look = body.Find("Look");
    const Vector2 rest = look->transform().localScale();
    // The sizes lie between the keys of the clip, which runs from 1 to 3 and then to 0, so
    // preparing the keys alone would not be enough.
    for (const float growth : {2.9f, 2.2f, 0.5f})
    {
        look->transform().SetLocalScale(rest * growth);
        RunFrames(1);
        Rendering::BuildScreen(list);
    }
    EXPECT_EQ(Sprite::rasterized(), prepared);
}

TEST_F(PreparedTest, WhatAStageCopiedAheadIsGivenBackAsItIsClearedAndTheNextCopiesItsOwn)
{
    Play();
    RunSeconds(2);
    const auto effect = AssetManager::GetPrefab<IEffect>(AnyBubble()->destroyingEffect);
    ASSERT_TRUE(effect);
    const int copied = AssetManager::CopiesAhead(effect);
    EXPECT_GT(copied, 0);

    // -1 means that the next level has not started yet; 0 would look the same as the result wanted
    // from the listener.
    int atTheNextStart = -1;
    Events().onLevelStart.Add([&] { atTheNextStart = AssetManager::CopiesAhead(effect); });
    PopEverything();
    ASSERT_TRUE(RunUntil([&] { return atTheNextStart >= 0; }));
    EXPECT_EQ(atTheNextStart, 0);
    RunSeconds(2);
    EXPECT_EQ(AssetManager::CopiesAhead(effect), copied);

    LevelSpace::Current()->Destroy();
    RunFrames(3);
    EXPECT_EQ(AssetManager::CopiesAhead(effect), 0);
}

// The session that follows may begin to prepare its stage before the one before it is gone.
TEST_F(PreparedTest, WhatIsMadeAheadIsGivenBackWithTheLastSessionThatHoldsIt)
{
    const Ref<ContextedBehaviour> effect = AssetManager::GetPrefab<IEffect>();
    ASSERT_TRUE(effect);
    // Two holds overlap here. Resetting the first leaves the copy alone, and only the second
    // reset, the last one, gives it back.
    auto ending = PreparedAhead::Hold();
    auto following = PreparedAhead::Hold();
    AssetManager::CopyAhead(effect);

    ending.reset();
    EXPECT_EQ(AssetManager::CopiesAhead(effect), 1);
    following.reset();
    EXPECT_EQ(AssetManager::CopiesAhead(effect), 0);
}

}
}
