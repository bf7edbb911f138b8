/*
 * Follows effects through their life: played, finished or called off, then returned to the reserve
 * or destroyed. The fixture builds a particle burst and a flying token with known durations, and
 * the tests look just before and just after the expected moment, so a timer that starts late or
 * restarts is caught. Pooled effects are recognised by their parent, the reserve's root, and
 * Reserve::Take brings them back for another use. The remaining tests cover posing a clip without
 * playing it, preparing text before it is shown, and events raised from a clip.
 */
#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "kit/runtime/content/Reserve.h"
#include "kit/ui/UITables.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/utilities/UtilitiesTables.h"
#include "kit/utilities/effects/AnimationEvent.h"
#include "kit/utilities/effects/NodeEffect.h"
#include "kit/utilities/effects/ParticleEffect.h"
#include "kit/utilities/effects/PrepareLooks.h"
#include "kit/utilities/scene/SceneExtensions.h"
#include "support/engine/EngineTest.h"

namespace Zerith
{
namespace
{

class EffectsTest : public EngineTest
{
protected:
    EffectsTest()
    {
        RegisterComponents(Utilities::Components());
        RegisterComponents(UI::Components());
        // The clip lasts 2 seconds and moves x from 1 to 5, so x grows by 2 a second; the timings
        // and positions expected below follow from this.
        AnimationClip::Add(DataNode::Parse("test-slide: {tracks: [{target: Art, property: x, keys: [[0, 1], [2, 5]]}]}",
                                           "clips.yaml"));
    }

    // Complete after 1.5 seconds, unless it loops.
    static Ref<ParticleEffect> MakeBurst(const std::string& loop = "false")
    {
        // A system is over when its last possible particle is gone: 0.2 + 0.2 = 0.4 seconds for
        // the parent, 0.5 + 1 = 1.5 for the child. The child's upper lifetime bound counts, and
        // the longer of the two decides.
        const auto object = LoadScene(R"(
- name: burst
  components:
    ParticleEffect: {}
    ParticleSystem: {duration: 0.2, startLifetime: 0.2}
  children:
    - {name: smoke, components: {ParticleSystem: {duration: 0.5, startLifetime: [0.1, 1], loop: )" +
                                      loop + "}}}");
        return object->Get<ParticleEffect>();
    }

    // Flies for one second.
    Ref<NodeEffect> MakeToken()
    {
        const auto token = LoadScene(R"(
- name: token
  components:
    NodeEffect: {speed: 1, offsetDistace: 4, offsetAngle: 90}
    TrailRenderer: {time: 0.5}
  children:
    - {name: Destroying, active: false}
)")
                               ->Get<NodeEffect>();
        // Records where the token is at the moment it arrives. This handler is added before a test
        // adds its own, so it has run by the time a later one throws.
        token->onReach.Add([this, token] { arrivals.push_back(token->transform().position()); });
        return token;
    }

    static bool IsPooled(const Ref<IEffect>& effect) { return effect->object().parent() == Reserve::Root(); }

    std::vector<Vector2> arrivals;
};

TEST_F(EffectsTest, ParticlesGoToThePoolWhenTheLongestSystemIsOver)
{
    const auto effect = MakeBurst();
    effect->Play(nullptr);
    RunSeconds(1.4f);
    // Playing again while still playing must not restart the timer: the effect is pooled at 1.6
    // seconds, whereas a restart would keep it until 2.9.
    effect->Play(nullptr);
    EXPECT_FALSE(IsPooled(effect));
    RunSeconds(0.2f);
    EXPECT_TRUE(IsPooled(effect));
}

TEST_F(EffectsTest, LoopingParticlesLastUntilTheyAreStopped)
{
    const auto effect = MakeBurst("true");
    effect->Play(nullptr);
    RunSeconds(5);
    // Stopping ends the emission but leaves the living particles their time, so the same 1.5
    // seconds are counted from here.
    effect->Stop();
    RunSeconds(1.4f);
    EXPECT_FALSE(IsPooled(effect));
    RunSeconds(0.2f);
    EXPECT_TRUE(IsPooled(effect));
}

TEST_F(EffectsTest, TheKillTimerLeavesALaterUseAndADestroyedEffectAlone)
{
    const auto reused = MakeBurst();
    const auto destroyed = MakeBurst();
    reused->Play(nullptr);
    destroyed->Play(nullptr);
    RunFrames(2);

    // Both effects still have a kill timer pending from Play. One loses its object, the other is
    // pooled early and taken out again, and neither may be touched when the old timer would have
    // run out.
    destroyed->object().DestroyNow();
    reused->Kill();
    ASSERT_EQ(Reserve::Take<ParticleEffect>("burst"), reused);
    // With its own kill switched off, the second use has no reason to end, so being pooled within
    // the 3 seconds could come only from the first use's timer.
    reused->killAfterLifetime = false;
    reused->Play(nullptr);
    RunSeconds(3);
    EXPECT_FALSE(IsPooled(reused));
}

TEST_F(EffectsTest, ATokenBendsFollowsItsTargetAndGoesWhereItWasLastSeen)
{
    const auto target = SceneObject::Create("target");
    target->transform().SetPosition({10, 0});
    const auto token = MakeToken();
    token->target = &target->transform();
    token->Play(nullptr);

    RunSeconds(0.5f);
    // Halfway to (10, 0) the path lies about one unit above the straight line; the tolerance
    // allows for frame timing.
    EXPECT_LT(Distance(token->transform().position(), {5, 1}), 0.2f);
    target->transform().SetPosition({-900.1f, 700.3f});
    // The token needs a frame to see the new position before the target goes, as that is the place
    // it must fly on to.
    RunFrames();
    target->Destroy();
    RunSeconds(0.6f);

    EXPECT_EQ(arrivals, (std::vector<Vector2>{{-900.1f, 700.3f}}));
    EXPECT_TRUE(Scene::Find("Destroying")->activeSelf());
    // Arrival is at 1 second and the trail lasts 0.5 more. The token therefore still exists at
    // about 1.1 seconds and is gone by 1.7.
    EXPECT_TRUE(token) << "its trail is still fading";
    RunSeconds(0.6f);
    EXPECT_FALSE(token);
}

TEST_F(EffectsTest, ATokenArrivesDuringAPauseButFadesOnlyAfterIt)
{
    const auto token = MakeToken();
    token->SetTarget(Vector2{1, 1});
    // The flight ignores the time scale but the wait for the trail does not, so the token arrives
    // during the pause and remains until time runs again.
    Time::SetTimeScale(0);
    token->Play(nullptr);
    RunSeconds(3);
    EXPECT_EQ(arrivals.size(), 1u);
    EXPECT_TRUE(token);
    Time::SetTimeScale(1);
    EXPECT_TRUE(RunUntil([&] { return !token; }, 1));
}

TEST_F(EffectsTest, ATokenThatIsCalledOffStillArrivesAndOutlivesAFailingHandler)
{
    const auto token = MakeToken();
    token->SetTarget(Vector2{1, 1});
    // A true result ends the flight inside Play, before any frame has run, so the arrival is
    // recorded at the starting point. The handler that throws costs one logged error and does not
    // keep the token from being destroyed.
    token->deathFunc = [] { return true; };
    token->onReach.Add([] { throw std::runtime_error("failed reward"); });
    token->Play(nullptr);

    EXPECT_EQ(arrivals, std::vector{Vector2::zero});
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(RunUntil([&] { return !token; }, 1));
}

TEST_F(EffectsTest, AClipEffectLastsAsLongAsItsClipInEachUse)
{
    const auto effect = LoadScene(R"(
- name: flash
  components: {AnimationEffect: {}, ContentAnimator: {clips: {Effect: test-slide}}}
  children: [{name: Art}]
)")
                            ->Get<IEffect>();
    // Take checks that the effect is in the reserve and also frees it for the second round, which
    // shows that the 2 second timer starts afresh with each use.
    for (int use = 0; use < 2; ++use)
    {
        effect->Play(nullptr);
        RunSeconds(1.9f);
        EXPECT_FALSE(IsPooled(effect));
        RunSeconds(0.2f);
        ASSERT_EQ(Reserve::Take<IEffect>("flash"), effect);
    }
}

TEST_F(EffectsTest, SampleAndBreakPoseAClipWithoutPlayingIt)
{
    const auto object =
        LoadScene("- {name: still, components: {Animation: {clip: test-slide}}, children: [{name: Art}]}");
    const Transform& art = object->Find("Art")->transform();
    // The time is a fraction of the clip: 0.25 of 2 seconds is 0.5 seconds, where x is 1 + 0.5 * 2
    // = 2. Break returns to the first key, x = 1.
    Sample(*object->Get<Animation>(), 0.25f);
    RunSeconds(0.5f);
    EXPECT_EQ(art.position().x, 2);
    Break(*object->Get<Animation>());
    RunSeconds(0.5f);
    EXPECT_EQ(art.position().x, 1);
}

// Where a text is first drawn, a frame into the clip that grows it, depends on how long the frames are.
TEST_F(EffectsTest, ATextIsPreparedForItsFirstFrameAtTheRateTheFramesRunAt)
{
    AnimationClip::Add(DataNode::Parse(
        "test-grow: {tracks: [{target: Words, property: scale, keys: [[0, 0.3], [0.5, 1]]}]}", "clips.yaml"));
    for (const float frame : {1.f / 144, 1.f / 30})
    {
        // Thirty frames at the tested rate come first, so that the preparation can judge from
        // recent frames how far the clip will have grown when first drawn: scale 0.3 + 0.7 *
        // (1/30) / 0.5, about 0.35, at 30 frames a second, and about 0.31 at 144.
        for (int each = 0; each < 30; ++each)
            Engine::Step(frame);
        const auto popup = LoadScene(R"(
- name: Popup
  components: {ContentAnimator: {clips: {Grow: test-grow}}}
  children:
    - {name: Words, position: 200, components: {WorldText: {text: "Well done", fontSize: 24, size: 300, outline: 1}}}
)");
        PrepareLooks(*popup);
        // The counter is read after the preparation; if it rose during the first drawn frame,
        // glyphs would have been rasterized while the popup was opening.
        const std::uint64_t prepared = Font::rasterized();
        popup->Get<ContentAnimator>()->Play("Grow");
        Engine::Step(frame);
        DrawList list;
        Rendering::BuildScreen(list);
        EXPECT_FALSE(list.vertices().empty());
        EXPECT_EQ(Font::rasterized(), prepared) << 1 / frame << " frames a second";
        popup->Destroy();
        Engine::Step(frame);
    }
}

TEST_F(EffectsTest, AClipEventRunsItsOwnListOnly)
{
    const auto object = LoadScene(R"(
- name: relay
  components:
    AnimationEvent: {emit: [[], [{target: lamp, action: SetActive, argument: true}]]}
  children:
    - {name: lamp, active: false}
)");
    // Index 0 names an empty list, while -1 and 2 lie outside the two lists. The message still
    // counts as handled in all three cases, but nothing is run.
    for (const char* index : {"-1", "0", "2"})
        EXPECT_TRUE(Perform(*object, "EmitAnimationEvent", index));
    EXPECT_FALSE(object->Find("lamp")->activeSelf());
    Perform(*object, "EmitAnimationEvent", "1");
    EXPECT_TRUE(object->Find("lamp")->activeSelf());
}

}
}
