/*
 * Exercises the helpers that search and change a scene tree, look objects up by tag or type, load
 * singleton assets and wait in coroutines. Small trees are built by hand or from YAML, with decoys
 * placed so that a wrong search order gives a different answer. The order of calls matters in the
 * tag test, where Initialize decides which objects are known, and in the asset test, where the
 * content folder is set before the first access.
 */
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/platform/Folders.h"
#include "engine/ui/RectTransform.h"
#include "kit/utilities/MyUtils.h"
#include "kit/utilities/UtilitiesTables.h"
#include "kit/utilities/WaitWithDelay.h"
#include "kit/utilities/scene/ObjectTag.h"
#include "kit/utilities/scene/SceneComponentAssistant.h"
#include "kit/utilities/scene/SceneExtensions.h"
#include "kit/utilities/scene/SingletonAsset.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Zerith
{
namespace
{

using testing::ElementsAre;

struct Director : SceneComponentAssistant<Director>
{
};

class SceneTest : public EngineTest
{
protected:
    SceneTest()
    {
        RegisterComponents(Utilities::Components());
        RegisterComponents({ComponentType::Of<Director>("Director")});
    }
};

TEST_F(SceneTest, SearchesGoDepthFirst)
{
    const auto root = SceneObject::Create("root");
    const auto a = SceneObject::Create("a", root);
    const auto deep = SceneObject::Create("n", a);
    // A decoy: this child has the searched name and component and is nearer to the root, but it
    // comes after the whole branch below a.
    SceneObject::Create("n", root)->Add<Director>();
    const auto wanted = deep->Add<Director>();
    root->Add<Director>();
    a->SetActive(false);

    EXPECT_EQ(GetChildByName(*root, "n"), deep);
    // Both kinds of slash separate names and empty pieces are skipped, so this path reads as a,
    // then n. The inactive parent does not hide its child.
    EXPECT_EQ(GetChildByPath(*root, "a//\\n"), deep);
    for (const char* path : {"", "/", "missing/n", "a/missing"})
        EXPECT_FALSE(GetChildByPath(*root, path)) << path;
    EXPECT_EQ(MyUtils::FindComponentInChildRecursively<Director>(*root), wanted);

    std::vector<Ref<Director>> above;
    // The walk begins at the object itself and goes upwards, skipping a, which has no Director.
    MyUtils::FindComponentInParentAllRecursively(deep, above);
    EXPECT_THAT(above, ElementsAre(wanted, root->Get<Director>()));

    MyUtils::ChangeLayersRecursively(*a, "NonPhysical");
    EXPECT_EQ(deep->layer(), Layer::NonPhysical);
    DestroyChilds(*root, true);
    EXPECT_TRUE(root->children().empty());
    // The variable still refers to the root's living Director before the call, so a failed setup
    // has to clear it. The left side runs first, and the check on the right sees its effect.
    EXPECT_FALSE(SetupComponent(deep, above[1]) || above[1]);
}

TEST_F(SceneTest, ARelativePositionNeedsARectangleAbove)
{
    const auto panel = SceneObject::Create<RectTransform>("panel");
    panel->Get<RectTransform>()->SetSize({200, 100});
    const auto child = SceneObject::Create("child", panel);
    const auto grandchild = SceneObject::Create("grandchild", child);
    SetRelPosition(child->transform(), {1, 0.25f});
    SetRelPosition(grandchild->transform(), {1, 1});
    // The panel is centred and spans -100 to 100 by -50 to 50, which puts (1, 0.25) at (100, -25).
    // The grandchild's parent has no rectangle, so its call changes nothing and it stays where its
    // parent is.
    EXPECT_EQ(grandchild->transform().position(), (Vector2{100, -25}));
}

TEST_F(SceneTest, TagsFindWhatWasThereAtLaunchUntilItIsDestroyed)
{
    const auto root = LoadScene(R"(
- name: root
  children:
    - {name: asleep, active: false, components: {ObjectTag: {tag: x}, Director: {}}}
    - {name: awake, components: {ObjectTag: {tag: x}}}
)");
    EXPECT_EQ(Director::Instance(), root->Find("asleep")->Get<Director>());
    // Tags know nothing before Initialize, unlike Director::Instance, which already finds its
    // component on an inactive object.
    EXPECT_FALSE(ObjectTag::Get("x"));

    ObjectTag::Initialize();
    root->Find("awake")->Clone();
    // The clone was made after Initialize and is not listed. A tagged object without the requested
    // component still takes a place, as an empty reference.
    EXPECT_THAT(ObjectTag::GetAll<Director>("x"), ElementsAre(Director::Instance(), Ref<Director>()));

    root->Find("asleep")->DestroyNow();
    EXPECT_EQ(ObjectTag::Get("x"), root->Find("awake"));
    root->DestroyNow();
    EXPECT_FALSE(ObjectTag::GetRandom<Director>("x"));
}

struct Shipped : SingletonAsset<Shipped>
{
    // The name leads to the file written in the test below, whose 7 must replace the default 0.
    static constexpr std::string_view resourceName = "Test.Shipped";
    void Describe(Fields& fields) { fields("value", value); }
    int value = 0;
};

struct Forgotten : SingletonAsset<Forgotten>
{
    void Describe(Fields&) {}
};

TEST_F(SceneTest, ASingletonAssetIsLoadedOrReportedOnce)
{
    Folders::SetContent(dataFolder);
    Files::Replace(dataFolder / "resources/Test.Shipped.yaml", "value: 7");
    EXPECT_EQ(Shipped::Instance().value, 7);

    EXPECT_TRUE(Forgotten::Instance().IsInitialized());
    // A second access must not report again, as exactly one error is expected.
    Forgotten::Instance();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Forgotten resource is not found. The new empty temporary instance was created!"));
}

TEST_F(SceneTest, ADelayedWaitNeedsAnUnbrokenStretch)
{
    bool holds = true;
    const auto condition = [&holds] { return holds; };
    for (const Coroutine& wait : {MyUtils::WaitFor(condition, 0.5f), Coroutine(WaitWithDelay(condition, 0.5f))})
    {
        int frames = 0;
        // The condition fails for one check after frame 20, which throws away the time gathered so
        // far. About 21 frames pass before the count begins again and some 31 more for the half
        // second; without the restart the wait would end near 31.
        for (holds = true; wait.MoveNext(); holds = ++frames != 20)
            RunFrames();
        EXPECT_NEAR(frames, 21 + 31, 1);
    }
}

}
}
