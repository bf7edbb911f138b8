/*
 * Checks where MyGrid puts its children, how it orders them and what removal does, then how a
 * template is copied into its host. Each scene is built from text and given frames to run in,
 * since the layout is done there and not while loading. Places lists positions in the order of the
 * children in the scene, not in the sorted order, so a sorting shows as exchanged coordinates.
 */
#include "engine/ui/RectTransform.h"
#include "services/ServiceTables.h"
#include "services/layout/MyGrid.h"
#include "services/layout/RectLayoutUtils.h"
#include "support/engine/EngineTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Hexpop
{

namespace
{

class LayoutTest : public EngineTest
{
protected:
    LayoutTest() { RegisterComponents(Services::Components()); }

    static Ref<MyGrid> LoadGrid(std::string_view settings)
    {
        // The text goes through fmt, so a doubled brace stands for a single one and the bare {}
        // takes the settings.
        const auto grid = LoadScene(fmt::format(R"(
- name: Grid
  components: {{MyGrid: {{{}}}}}
  children:
    - {{name: b, position: [300, 100]}}
    - {{name: C, position: [100, -310], active: false}}
    - {{name: a, position: [200, 500]}}
)",
                                                settings));
        RunFrames();
        return grid->Get<MyGrid>();
    }

    static std::string Places(const Ref<MyGrid>& grid)
    {
        std::string places;
        for (const auto& child : grid->object().children())
        {
            const Vector2 place = child->transform().localPosition();
            // Adding zero turns a negative zero into a positive one, which would otherwise print
            // as "-0".
            places += fmt::format("({:.0f} {:.0f})", place.x + 0.f, place.y + 0.f);
        }
        return places;
    }
};

TEST_F(LayoutTest, AGridPlacesItsChildren)
{
    // The children are b, C and a, and a cell is 200 by 200 unless set. Sorted by name they run a,
    // b, C, so b gets 200, C 400 and a 0. For CellSnap b at (300, 100) is 1.5 and 0.5 cells out;
    // halves go to the even number, giving 2 and 0, so (400 0).
    const std::pair<const char*, const char*> cases[]{
        {"", "(0 0)(200 0)(400 0)"},
        {"maxPerLine: 2, pivot: Center", "(-100 100)(100 100)(-100 -100)"},
        {"arrangement: Vertical, maxPerLine: 2, cellWidth: 10, pivot: BottomRight", "(-10 200)(-10 0)(0 200)"},
        {"sorted: true", "(200 0)(400 0)(0 0)"},
        {"sorting: Horizontal", "(400 0)(0 0)(200 0)"},
        {"sorting: Vertical, isInverseSorting: true", "(200 0)(0 0)(400 0)"},
        {"hideInactive: true", "(0 0)(100 -310)(200 0)"},
        {"arrangement: CellSnap", "(400 0)(0 -400)(200 400)"}};
    for (const auto& [settings, places] : cases)
        EXPECT_EQ(Places(LoadGrid(settings)), places) << settings;
}

TEST_F(LayoutTest, NamesSortAsInADictionary)
{
    const auto grid = LoadScene(R"(
- name: Grid
  components: {MyGrid: {sorting: Alphabetic}}
  children: [{name: b}, {name: "1"}, {name: _}, {name: B}, {name: a9}, {name: a10}])")
                          ->Get<MyGrid>();
    std::vector<std::string> names;
    for (const auto& child : grid->GetChildList())
        names.push_back(child->object().name);
    // Signs come before digits and digits before letters, and case decides only between equal
    // letters. Digits compare one by one, so a10 precedes a9.
    EXPECT_THAT(names, testing::ElementsAre("_", "1", "a10", "a9", "b", "B"));
}

TEST_F(LayoutTest, ARemovedChildLeavesTheLayoutOnlyUntilTheNextOne)
{
    const auto grid = LoadGrid("");
    // The grid is not a child of itself, so there is nothing to remove.
    EXPECT_FALSE(grid->RemoveChild(&grid->transform()));
    EXPECT_TRUE(grid->RemoveChild(grid->GetChild(0)));
    RunFrames(2);
    // The removed b stays in the scene and keeps its place, while C and a close up from the start.
    // The next layout takes b in again.
    EXPECT_EQ(Places(grid), "(0 0)(0 0)(200 0)");
    grid->SetRepositionNow(true);
    RunFrames();
    EXPECT_EQ(Places(grid), "(0 0)(200 0)(400 0)");
}

TEST_F(LayoutTest, ATemplateIsCopiedAtEachEnablingAndCanFillItsParent)
{
    for (const bool destroys : {false, true})
    {
        // {0} becomes "false" or "true", both as the setting and in the names, so each pass refers
        // to its own model.
        const auto host = LoadScene(fmt::format(R"(
- name: Host{0}
  rect: {{size: [300, 200]}}
  components:
    MyInstanciateTemplate: {{templateObject: /Model{0}, isFillEntireScreen: true, destroyOnDisable: {0}}}
- {{name: Model{0}, rect: {{position: [40, 40], size: 10, scale: 3}}}}
)",
                                                destroys));
        host->SetActive(false);
        host->SetActive(true);
        RunFrames();
        // Loading makes the first copy and enabling again the second. One is left where disabling
        // destroys the copy, otherwise two.
        ASSERT_EQ(host->children().size(), destroys ? 1 : 2);
        // The model is offset and scaled by 3, so equal corners mean that the copy has lost both.
        EXPECT_EQ(host->children().back()->Get<RectTransform>()->WorldCorners(),
                  host->Get<RectTransform>()->WorldCorners());
    }
    EXPECT_FALSE(RectLayoutUtils::RectFillEntireScreen(SceneObject::Create("Plain")));
}

}

}
