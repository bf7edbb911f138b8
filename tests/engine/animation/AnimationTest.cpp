/*
 * Plays small clips on an object with one child and checks the pose, the events and when playing
 * ends. The fixture registers the clips, then loads an object whose Animation knows two of them,
 * and adds a Listener that hears the events. The tests move time by running frames or by setting a
 * clip's time themselves.
 */
#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentTable.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Vantra
{
namespace
{

using testing::ElementsAre;

// Keeps the argument of each action performed on the object, whatever the action's name, and
// reports it as handled.
struct Listener : Component
{
    std::vector<std::string> heard;

    bool Perform(std::string_view, const std::string& argument) override { return heard.push_back(argument), true; }
};

struct AnimationTest : EngineTest
{
    AnimationTest()
    {
        // The clips have to be registered before the scene below names them. "test-pop" is left
        // out of the scene, and the test that needs it adds it to the animation itself.
        AnimationClip::Add(DataNode::Parse(R"(
            test-slide:
              tracks: [{target: Art, property: x, keys: [[0, 0], [1, 4]]}]
              events: [{time: 0, action: Hear, argument: first}, {time: 1, action: Hear, argument: last}]
            test-spin:
              loop: true
              tracks: [{target: Art, property: rotation, keys: [[0, 0], [0.5, 360]]}]
              events: [{time: 0.25, action: Hear, argument: half}]
            test-pop:
              tracks:
                - {property: scale, keys: [[0, 0.3], [0.2, 1, OutBack]]}
                - {target: Art, property: scale, keys: [[0, [-2, 1]], [1, [-0.5, 0.25]]]})",
                                           "clips.yaml"));
        object = LoadScene(R"(
            - name: Thing
              components: {Animation: {clip: test-slide, clips: [test-spin]}}
              children: [{name: Art}])");
        animation = object->Get<Animation>();
        listener = object->Add<Listener>();
    }

    float X() const { return object->Find("Art")->transform().localPosition().x; }

    Ref<SceneObject> object;
    Ref<Animation> animation;
    Ref<Listener> listener;
};

TEST_F(AnimationTest, AClipFiresEachEventOnceAndKeepsItsLastPose)
{
    animation->Play();
    // Half of the way from 0 to 4. The tolerance is for time that is summed up frame by frame.
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 2, 1e-3);
    // Runs past the end at one second, so the last pose must be exact, and the events on the very
    // first and last moment must each have fired once.
    RunSeconds(1);
    EXPECT_EQ(X(), 4);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_THAT(listener->heard, ElementsAre("first", "last"));
}

TEST_F(AnimationTest, ALoopReplacesTheOtherClipAndRepeatsItsEvents)
{
    animation->Play();
    animation->Play("test-spin");
    // Three rounds of half a second, with one event in each. The first clip was replaced before
    // any frame ran, so it neither moved the child nor sent its "first".
    RunSeconds(1.5f);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(animation->IsPlaying("test-spin"));
    EXPECT_THAT(listener->heard, ElementsAre("half", "half", "half"));
}

TEST_F(AnimationTest, AnInactiveObjectIsSampledButNeverPlaying)
{
    object->SetActive(false);
    animation->Play();
    // Sampling applies the pose at the time set here without any frame: a quarter of the way to 4
    // is 1.
    animation->State("test-slide")->time = 0.25f;
    animation->Sample();
    EXPECT_EQ(X(), 1);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationTest, AClipAdvancedByHandEndsAtTimeScaleZero)
{
    Time::SetTimeScale(0);
    animation->Play();
    RunFrames(5);
    EXPECT_TRUE(animation->IsPlaying());
    // At time scale zero the frames do not move the clip, so it is put at its end by hand, and the
    // next frame must notice that.
    animation->State("test-slide")->time = 1;
    RunFrames();
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationTest, AScaleTrackSpansWhatItsEasesOvershoot)
{
    const auto& tracks = AnimationClip::Find("test-pop")->tracks();
    // The span is asked for the same frame length that the frames run with, so its first drawn
    // value can be compared with the object's real scale after one frame. OutBack overshoots its
    // target of 1, which is why the highest value lies above both keys.
    const auto popping = tracks.at(0).SpanOfScale(frameSeconds);
    ASSERT_TRUE(popping);
    animation->AddClip(AnimationClip::Find("test-pop"));
    ASSERT_TRUE(animation->Play("test-pop"));
    RunFrames();
    EXPECT_FLOAT_EQ(object->transform().localScale().x, popping->firstDrawn);
    EXPECT_GT(popping->firstDrawn, 0.3f);
    EXPECT_FLOAT_EQ(popping->lowest, 0.3f);
    EXPECT_GT(popping->highest, 1.05f);
    EXPECT_LT(popping->highest, 1.1f);
    EXPECT_FLOAT_EQ(popping->last, 1);

    // The larger side of each key counts, whichever way round it is.
    const auto shrinking = tracks.at(1).SpanOfScale(frameSeconds);
    // [-2, 1] counts as 2 and [-0.5, 0.25] as 0.5, so the sign is ignored too.
    ASSERT_TRUE(shrinking);
    EXPECT_FLOAT_EQ(shrinking->highest, 2);
    EXPECT_FLOAT_EQ(shrinking->lowest, 0.5f);
    EXPECT_FLOAT_EQ(shrinking->last, 0.5f);

    // A track that moves x has no span of scale to give.
    EXPECT_FALSE(AnimationClip::Find("test-slide")->tracks().at(0).SpanOfScale(frameSeconds));
}

TEST_F(AnimationTest, AMissingClipIsLoggedOnce)
{
    EXPECT_FALSE(AnimationClip::Find("absent"));
    EXPECT_FALSE(AnimationClip::Find("absent"));
    // Both lookups fail, but only the first leaves an error.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("'absent'")));
}

}
}
