/*
 * Tests the life of scene objects and their components: callbacks, destruction, transforms,
 * templates, loading errors and coroutines. Scenes are written as YAML and stepped frame by frame.
 * Probe components log their callbacks in one shared list, which the tests take and compare in
 * exact order, while PoseWatcher counts transform notices. Since taking the list or the errors
 * also empties it, each check covers only what happened since the last one.
 */
#include "engine/scene/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/AuthoredEvent.h"
#include "engine/scene/ComponentTable.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Waits.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Vantra
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by all probes, so the order of callbacks across objects shows as well.
std::vector<std::string> calls;

std::vector<std::string> TakeCalls()
{
    return std::exchange(calls, {});
}

// Notes its callbacks, and does `mischief` in the one named by `when`.
struct Probe : Component
{
    int number = 0;
    std::vector<float> list;
    Ref<Probe> friendly;
    std::string when;
    std::string mischief;
    AuthoredEvent<> onPoke;

    void Describe(Fields& fields) override
    {
        Component::Describe(fields);
        fields("number", number);
        fields("list", list);
        fields("friendly", friendly);
        fields("when", when);
        fields("mischief", mischief);
        // Only the calls written in the content are a field. Listeners added at run time are not
        // described, so a clone does not get them.
        fields("onPoke", onPoke.authored);
    }

    // Counts a Poke and reports it as handled; for any other action the count is left alone and
    // the result is false.
    bool Perform(std::string_view action, const std::string&) override { return action == "Poke" && (++number, true); }

    void Note(const std::string& callback)
    {
        // Logged before the mischief, so that a callback caused by it appears after the one that
        // caused it.
        calls.push_back(object().name + "." + callback);
        if (callback != when)
            return;
        if (mischief == "destroy")
            DestroyNow();
        else if (mischief == "deactivate")
            object().SetActive(false);
        else
            ++friendly->number;
    }

    void OnConstructed() override { Note("Constructed"); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationFocus(bool) override { Note("Focus"); }
};

struct SceneTest : EngineTest
{
    // Makes the name Probe known to the YAML loader. PoseWatcher is not registered, and so is
    // added in code only.
    SceneTest() { RegisterComponents({ComponentType::Of<Probe>("Probe")}); }
};

TEST_F(SceneTest, CallbacksComeInOrderAndOnlyForWhatWoke)
{
    const auto a = LoadScene(R"(
        - name: A
          components: {Probe: }
          children:
            - {name: Off, active: false, components: {Probe: }}
            - {name: Disabled, components: {Probe: {enabled: false}}})");
    // All probes are constructed before the first one wakes. The inactive object does not wake at
    // all, while the disabled component wakes but is not enabled.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Constructed", "Off.Constructed", "Disabled.Constructed", "A.Awake",
                                         "A.Enable", "Disabled.Awake"));

    RunFrames();
    a->SetActive(false);
    RunFrames();
    a->SetActive(true);
    Application::SetFocused(false);
    Application::SetFocused(false);
    // Switching back on brings Enable, but no second Awake or Start. Losing the focus twice is
    // told once, and the disabled probe hears of it too because it is awake.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Start", "A.Update", "A.Disable", "A.Enable", "A.Focus", "Disabled.Focus"));

    // Destroy only marks the object, so it is still valid and gets one more Update before the
    // frame removes it. Calling it twice changes nothing. Off gets no Destroy, as it never woke,
    // and Disabled gets no Disable, as it was never enabled.
    a->Destroy();
    a->Destroy();
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_FALSE(a);
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Update", "A.Disable", "A.Destroy", "Disabled.Destroy"));
}

TEST_F(SceneTest, AComponentMayEndItselfWhileWaking)
{
    const auto a = LoadScene("- {name: A, components: {Probe: {when: Awake, mischief: destroy}}}");
    LoadScene("- {name: B, components: {Probe: {when: Awake, mischief: deactivate}}}");
    RunFrames();
    // Neither probe gets as far as Enable, so neither gets a Disable. A ends with Destroy, and B,
    // merely inactive, is left alone by the frame.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Constructed", "A.Awake", "A.Destroy", "B.Constructed", "B.Awake"));
    EXPECT_FALSE(a->Get<Probe>());
}

TEST_F(SceneTest, DestructionTakesTheChildrenOfThatMoment)
{
    const auto doomed = SceneObject::Create("Doomed");
    const auto rescued = SceneObject::Create("Rescued", doomed);
    doomed->Destroy();
    // Both changes come after Destroy but before the frame that carries it out. The children at
    // that later moment count, so the newcomer goes and the one moved away stays.
    const auto late = SceneObject::Create("Late", doomed);
    rescued->SetParent(nullptr);
    RunFrames();
    EXPECT_TRUE(rescued);
    EXPECT_FALSE(late);
}

TEST_F(SceneTest, UsingADestroyedObjectCostsALogLine)
{
    LoadScene(R"(
        - {name: User, components: {Probe: {friendly: /Victim, when: Update}}}
        - {name: Victim, components: {Probe: }}
        - {name: Bystander, components: {Probe: }})");
    Scene::Find("Victim")->Destroy();
    // These frames remove the victim and bring the first calls and errors, which are thrown away
    // so that the next frame can be judged alone.
    RunFrames(2);
    TakeCalls();
    TakeErrors();

    RunFrames();
    // One error for the one bad use, and the bystander's Update still runs after the failure.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("destroyed")));
    EXPECT_THAT(TakeCalls(), ElementsAre("User.Update", "Bystander.Update"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose)
{
    const auto parent = LoadScene("- {name: Parent, position: [3, 1], rotation: -90, scale: 2}");
    const auto child = LoadScene("- {name: Child, position: [3, 5], rotation: 10}");
    child->SetParent(parent);

    const Transform& pose = child->transform();
    EXPECT_EQ(parent->transform().rotation(), 270);
    EXPECT_EQ(pose.position(), (Vector2{3, 5}));
    // The child is (0, 4) from the parent. Undoing the turn of -90 gives (-4, 0), and halving for
    // the scale of 2 gives (-2, 0). The local rotation is 10 - (-90) = 100.
    EXPECT_EQ(pose.localPosition(), (Vector2{-2, 0}));
    EXPECT_NEAR(pose.localRotation(), 100, 1e-3);
    EXPECT_EQ(pose.scale(), Vector2::one);
    // A parent below its own child would close a loop, so this is refused.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

// Counts how often its transform is said to have changed.
struct PoseWatcher : Component
{
    int changes = 0;

    // Notices come only after asking for them, so a watcher that has not woken counts nothing.
    void Awake() override { WatchTransform(); }
    void OnTransformChanged() override { ++changes; }
};

TEST_F(SceneTest, APoseIsWrittenWithOneNotice)
{
    const auto parent = LoadScene("- {name: Parent, position: [3, 1], rotation: -90, scale: 2}");
    const auto child = LoadScene("- {name: Child}");
    const auto apart = LoadScene("- {name: Apart}");
    child->SetParent(parent);
    apart->SetParent(parent);
    // Added after the new parent is set, so that this change is not counted.
    const auto watcher = child->Add<PoseWatcher>();

    child->transform().SetPose({3, 5}, 10);
    apart->transform().SetPosition({3, 5});
    apart->transform().SetRotation(10);
    // SetPose changes position and rotation with one notice, and ends in just the same local pose
    // as the two separate calls on the other object.
    EXPECT_EQ(watcher->changes, 1);
    EXPECT_EQ(child->transform().localPosition(), apart->transform().localPosition());
    EXPECT_EQ(child->transform().localRotation(), apart->transform().localRotation());

    // The first call changes only the rotation and the second only the position, one notice each.
    // The third repeats the pose and stays silent, which makes 1 + 2 = 3.
    child->transform().SetLocalPose(child->transform().localPosition(), 40);
    child->transform().SetLocalPose({1, 1}, 40);
    child->transform().SetLocalPose({1, 1}, 40);
    EXPECT_EQ(watcher->changes, 3);
    EXPECT_EQ(child->transform().localPosition(), (Vector2{1, 1}));
    EXPECT_EQ(child->transform().localRotation(), 40);
}

TEST_F(SceneTest, WhatComesOrGoesBelowAMovedObjectHearsOfItsMovesFromThenOn)
{
    const auto root = LoadScene("- {name: Root}");
    const auto child = LoadScene("- {name: Child}");
    const auto later = LoadScene("- {name: Later}");
    child->SetParent(root);
    const auto first = child->Add<PoseWatcher>();
    // How many notices of one move of the root each of them hears.
    const auto heard = [&](const std::vector<PoseWatcher*>& watchers) {
        std::vector<int> counts;
        for (const PoseWatcher* watcher : watchers)
            counts.push_back(-watcher->changes);
        root->transform().SetPosition(root->transform().position() + Vector2{1, 0});
        for (std::size_t index = 0; index < watchers.size(); ++index)
            counts[index] += watchers[index]->changes;
        return counts;
    };
    EXPECT_EQ(heard({first.Get()}), std::vector{1});

    // A grandchild, and a second watcher on the root, both after the first notice.
    later->SetParent(child);
    const auto below = later->Add<PoseWatcher>();
    const auto own = root->Add<PoseWatcher>();
    // One notice each, however deep the watcher sits; the grandchild does not hear of the move a
    // second time through its parent.
    EXPECT_EQ(heard({first.Get(), below.Get(), own.Get()}), (std::vector{1, 1, 1}));

    // Gone from the branch: moved away, or destroyed.
    later->SetParent(nullptr);
    const PoseWatcher* const gone = first.Get();
    const int before = gone->changes;
    first->DestroyNow();
    EXPECT_EQ(heard({below.Get(), own.Get()}), (std::vector{0, 1}));
    EXPECT_EQ(gone->changes, before);

    // Back again, in front of the child.
    later->SetParent(root);
    later->SetSiblingIndex(0);
    EXPECT_EQ(heard({below.Get(), own.Get()}), (std::vector{1, 1}));
}

TEST_F(SceneTest, AComponentIsFoundAsSoonAsItIsAddedAndMissedOnceItIsGone)
{
    const auto object = LoadScene("- {name: Object}");
    // The second round repeats everything on the same object, so that an answer remembered from
    // the first round would show up as wrong.
    for (int round = 0; round < 2; ++round)
    {
        EXPECT_EQ(object->Peek<PoseWatcher>(), nullptr);
        // The transform is itself a component and comes first, which is also why GetAll counts 2
        // with a single watcher added.
        EXPECT_EQ(object->Get<Component>(), &object->transform());
        const auto watcher = object->Add<PoseWatcher>();
        EXPECT_EQ(object->Peek<PoseWatcher>(), watcher.Get());
        EXPECT_EQ(object->GetAll<Component>().size(), 2);
        watcher->DestroyNow();
        EXPECT_EQ(object->Get<PoseWatcher>(), nullptr);
    }
}

// The world pose as it is when nothing is kept.
Affine Fresh(const Transform& pose)
{
    return pose.parent() ? Fresh(*pose.parent()) * pose.LocalToParent() : pose.LocalToParent();
}

TEST_F(SceneTest, AWorldPoseFollowsEveryChangeAbove)
{
    const auto top = LoadScene("- {name: Top, position: [3, 1], rotation: -90, scale: 2}");
    const auto middle = LoadScene("- {name: Middle, position: [1, 0], rotation: 30}");
    const auto leaf = LoadScene("- {name: Leaf, position: [0, 2]}");
    middle->SetParent(top, Keep::LocalPose);
    leaf->SetParent(middle, Keep::LocalPose);
    const Transform& pose = leaf->transform();
    // Reading the pose after every change also renews whatever is kept, so the next change has a
    // current value to make stale. The comparison is exact, without tolerance, so the kept value
    // must come from the same products in the same order.
    const auto expectCurrent = [&](const char* after) {
        const Affine kept = pose.LocalToWorld();
        const Affine fresh = Fresh(pose);
        EXPECT_TRUE(kept.xAxis.IsExactly(fresh.xAxis) && kept.yAxis.IsExactly(fresh.yAxis) &&
                    kept.origin.IsExactly(fresh.origin))
            << after;
    };

    expectCurrent("reading");
    top->transform().SetLocalPosition({5, 5});
    expectCurrent("moving the top");
    middle->transform().SetLocalPose({2, 1}, 45);
    expectCurrent("posing the middle");
    top->transform().SetLocalScale(3);
    expectCurrent("scaling the top");
    top->transform().SetTilt({0, 30});
    expectCurrent("tilting the top");
    middle->SetParent(nullptr, Keep::LocalPose);
    expectCurrent("taking the middle away");
    middle->SetParent(top, Keep::WorldPose);
    expectCurrent("giving it back");
    middle->DestroyNow();
    expectCurrent("destroying the middle");
}

TEST_F(SceneTest, ATemplateBuildsOnAnotherAndItsCloneRefersToItself)
{
    // Inner refers to Fancy, which stands further down and is itself built on Plain, so the
    // references cannot simply be resolved from top to bottom.
    AddTemplates(R"(
        - name: Plain
          tag: kept
          components:
            Probe: {number: 1, list: [1, 2], friendly: Inner, onPoke: [{target: Inner, action: Poke}]}
            Probe#2:
          children:
            - {name: Inner, components: {Probe: {number: 5, friendly: "@Fancy"}}}
        - name: Fancy
          base: Plain
          components: {Probe: {list: [3]}, Probe#2: remove}
          children:
            - {name: Inner, position: [1, 0]}
            - {name: Extra})");
    const auto fancy = Resources::FindTemplate("Fancy");
    int runTimeCalls = 0;
    // This listener belongs to the template alone; the count staying 0 shows that poking the clone
    // does not reach it.
    fancy->Get<Probe>()->onPoke.Add([&] { ++runTimeCalls; });
    RunFrames();
    // A template is not part of the running scene, so its probes get no callbacks.
    EXPECT_THAT(TakeCalls(), IsEmpty());

    const auto copy = fancy->Clone();
    const auto probe = copy->Get<Probe>();
    const auto inner = copy->Find("Inner")->Get<Probe>();
    probe->onPoke();

    EXPECT_EQ(copy->tag, "kept");
    EXPECT_EQ(copy->GetAll<Probe>().size(), 1);
    // Children are merged by name: Inner keeps its probe from Plain and gains a position, and
    // Extra joins it, which makes 2. A list is replaced, not extended, so only the 3 is left.
    EXPECT_EQ(copy->children().size(), 2);
    EXPECT_EQ(probe->number, 1);
    EXPECT_THAT(probe->list, ElementsAre(3));
    EXPECT_TRUE(probe->friendly == inner);
    EXPECT_EQ(inner->transform().position(), Vector2::right);
    // The authored Poke goes to the clone's own Inner and takes its number from 5 to 6.
    EXPECT_EQ(inner->number, 6);
    EXPECT_EQ(runTimeCalls, 0);
}

TEST_F(SceneTest, AMistakeNamesFileLineAndFieldAndLoadsNothing)
{
    AddTemplates("- {name: Loop, base: Loop}");
    const std::pair<std::string, std::string> cases[] = {
        {"  colour: red", "scene.yaml:3: 'colour' is not a known field"},
        {"  components: {Prob: }", "scene.yaml:3: 'Prob' is not a known component"},
        {"  components:\n    Probe:\n      numbre: 1", "scene.yaml:5: 'numbre' is not a known field"},
        {"  components: {Probe: {number: 1.5}}", "scene.yaml:3: 'number' needs a whole number"},
        {"  components: {Probe: {friendly: /Fine}}", "scene.yaml:3: 'friendly' refers to '/Fine', which has no"},
        {"  position: [1, 2, 3]", "scene.yaml:3: 'position' needs [x, y]"},
        {"  name: Again", "scene.yaml:3: 'name' is given twice"},
        {"  base: Loop", "templates.yaml:1: 'base' leads back to itself"},
        {"  tag: [open", "scene.yaml:"}};
    for (const auto& [mistake, message] : cases)
    {
        EXPECT_THAT([&] { LoadScene("- name: Fine\n- name: Wrong\n" + mistake); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(message)));
        // Fine is correct and stands first, yet it must not remain when a later object fails.
        EXPECT_THAT(Scene::roots(), IsEmpty());
    }
}

TEST_F(SceneTest, RoutinesWaitOnScaledTimeAndEndWithTheirObject)
{
    const auto object = SceneObject::Create("Runner");
    int ticks = 0;
    // The lambda captures nothing and gets a pointer instead: a coroutine copies its parameters
    // into its own frame, but captures would stay in the lambda object, which is gone after this
    // statement.
    object->transform().StartCoroutine([](int* count) -> Coroutine {
        for (const Coroutine wait = WaitForSeconds(0.49f);; ++*count)
            co_yield wait;
    }(&ticks));

    RunSeconds(1.1f);
    // The waits end at about 0.49 and 0.98 seconds, and a third would end near 1.47. The two
    // seconds at time scale 0 must not bring it closer.
    EXPECT_EQ(ticks, 2);
    Time::SetTimeScale(0);
    RunSeconds(2);
    Time::SetTimeScale(1);
    EXPECT_EQ(ticks, 2);

    // Switching the object off ends the routine for good. Were it only paused, the next two
    // seconds would bring more ticks.
    object->SetActive(false);
    object->SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(SceneTest, ARoutineGoesOnAfterANestedOneFails)
{
    bool finished = false;
    SceneObject::Create("Runner")->transform().StartCoroutine([](bool* done) -> Coroutine {
        // The inner routine fails only after its first wait, so the error arises while the outer
        // one is waiting for it. It is logged once, and the outer one goes on as if the inner had
        // finished.
        co_yield []() -> Coroutine {
            co_yield nextFrame;
            throw std::runtime_error("nested");
        }();
        *done = true;
    }(&finished));

    RunFrames();
    EXPECT_TRUE(finished);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nested")));
}

}
}
