/*
 * Plays clips on a ContentAnimator that ignores the time scale and measures them in frames. The
 * duration must not depend on how the scale changes while a clip plays, and a queued clip must
 * wait for the current one.
 */
#include "kit/ui/UITest.h"

#include "engine/core/Time.h"
#include "kit/ui/behaviours/ContentAnimator.h"

namespace Zerith
{
namespace
{

struct AnimatorTest : UITest
{
    // How many frames the clip takes when the time scale changes from `before` to `after` just behind its start.
    int FramesOf(std::string_view clip, float before, float after) const
    {
        Time::SetTimeScale(before);
        animator->Play(clip);
        RunFrames(2);
        Time::SetTimeScale(after);
        // Starts at 2 for the frames already run. The bound of 600 ends the loop if the clip
        // stands still.
        int frames = 2;
        for (; animator->IsPlaying() && frames < 600; ++frames)
            RunFrames();
        return frames;
    }

    const Ref<ContentAnimator> animator = LoadScene(R"(
        - name: A
          components:
            CanvasGroup:
            ContentAnimator: {ignoreTimeScale: true, clips: {In: fade-in, Out: fade-out}})")
                                              ->Get<ContentAnimator>();
};

TEST_F(AnimatorTest, AClipOnRealTimeTakesAsLongWhateverTheTimeScaleDoes)
{
    const int usual = FramesOf("In", 1, 1);
    // The clip must outlast the two frames before the change, or the comparison below would prove
    // nothing.
    ASSERT_GT(usual, 4);
    for (const auto [before, after] : {std::pair(0.1f, 1.f), {1.f, 0.f}, {0.f, 0.5f}})
        EXPECT_EQ(FramesOf("In", before, after), usual) << before << " to " << after;
}

TEST_F(AnimatorTest, AQueuedClipWaitsForTheOneThatPlays)
{
    animator->Play("In");
    animator->CompleteAndPlay("Out");
    RunFrames(2);
    EXPECT_TRUE(animator->IsPlaying("In"));
    EXPECT_FALSE(animator->IsPlaying("Out"));
    EXPECT_TRUE(RunUntil([this] { return animator->IsPlaying("Out"); }));
}

}
}
