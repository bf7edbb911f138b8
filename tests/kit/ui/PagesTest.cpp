/*
 * Checks navigation between pages made of panels, together with the input lock, the console
 * command and the refresh broadcast. The fixture loads a manager with three pages and waits until
 * the default page, Home, is up. Page changes are animated and one asked for during an animation
 * is dropped, so tests settle between changes unless the clash itself is being checked. The
 * results are read from the panels still found in the tree rather than from the manager's own
 * account.
 */
#include "kit/ui/UITest.h"

#include "engine/core/Time.h"
#include "kit/runtime/diagnostics/ConsoleText.h"
#include "kit/ui/InputLock.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/ui/pages/UIPanel.h"

namespace Zerith
{
namespace
{

using testing::ElementsAre;

struct PagesTest : UITest
{
    PagesTest()
    {
        // Each page differs in one trait: Home is the default, Shop leaves the Toast panel alone
        // and has a tag with spaces and a capital, and Pause stops time. The Go button leads to
        // Shop.
        manager = LoadScene(R"(
            - name: UI
              components:
                UIManager:
                  pages:
                    - {name: Home, panels: [Home], default_page: true}
                    - {name: Shop, panels: [Shop], ignoring_panels: [Toast], tags: [" Ads "]}
                    - {name: Pause, panels: [Pause], timeScale: 0}
              children:
                - name: Home
                  base: Panel
                  children:
                    - name: Go
                      base: TextButton
                      components:
                        ButtonBinder: {contextTag: {ID: Go}, onClick: [{target: /UI, action: ShowPage, argument: Shop}]}
                - {name: Shop, base: WindowPanel}
                - {name: Pause, base: Panel}
                - {name: Toast, base: Panel})")
                      ->Get<UIManager>();
        Driver::Settle();
    }

    void Show(std::string_view page)
    {
        manager->ShowPage(page);
        Driver::Settle();
    }

    // Names come in the order of the scene tree, not in the order in which the panels were shown.
    std::vector<std::string> Visible() const
    {
        std::vector<std::string> names;
        for (const auto& panel : manager->object().GetAllInChildren<UIPanel>())
            names.push_back(panel->object().name);
        return names;
    }

    Ref<UIManager> manager;
};

TEST_F(PagesTest, AChangeDuringAnAnimationIsDroppedAndHistoryLeadsBack)
{
    manager->ShowPage("Shop");
    // Shop is still moving in, so this change is dropped, not queued.
    manager->ShowPage("Pause");
    Driver::Settle();
    EXPECT_THAT(Visible(), ElementsAre("Shop"));
    // Tags match without regard to case or surrounding spaces.
    EXPECT_TRUE(manager->GetCurrentPage()->HasTag("ads"));

    Show("Pause");
    // The history is Home, Shop, Pause. Two steps lead back to Home, and a third stays there
    // because the first entry is never removed.
    for (const char* expected : {"Shop", "Home", "Home"})
    {
        manager->ShowPreviousPage();
        Driver::Settle();
        EXPECT_THAT(Visible(), ElementsAre(expected));
    }
}

TEST_F(PagesTest, TheFirstStepBackFromAFullHistoryLeavesTwoEntriesFewer)
{
    // The extra argument lets the changes follow one another without settling. Without it, most
    // would fall into a running animation and be dropped.
    for (int i = 0; i < 120; ++i)
        manager->ShowPage(i % 2 ? "Home" : "Shop", true);
    Driver::Settle();

    // From 100 entries to 98, and then one at a time down to the first.
    int steps = 0;
    for (const auto* shown = manager->GetCurrentPage();; ++steps)
    {
        manager->ShowPreviousPage();
        Driver::Settle();
        const auto* const now = manager->GetCurrentPage();
        // Neighbouring entries alternate between two pages, so seeing the same page again means
        // that there was no step left to take.
        if (now == shown)
            break;
        shown = now;
    }
    // One step goes from 100 entries to 98 and 97 more go down to 1, which makes 98.
    EXPECT_EQ(steps, 98);
}

TEST_F(PagesTest, IgnoredAndFrozenPanelsStay)
{
    manager->SetPanelVisible("Toast", true, true);
    manager->FreezPanel("Home", true);
    Show("Shop");
    // Home stays because it is frozen, and Toast because Shop ignores it. Pause does not ignore
    // Toast, so only the frozen Home remains beside it below.
    EXPECT_THAT(Visible(), ElementsAre("Home", "Shop", "Toast"));
    Show("Pause");
    EXPECT_THAT(Visible(), ElementsAre("Home", "Pause"));
}

TEST_F(PagesTest, NavigationWorksFromAPageThatStopsTime)
{
    Show("Pause");
    ASSERT_TRUE(RunUntil([] { return Time::timeScale() == 0; }));
    // Game time stands still here, so the panels' animation must not depend on it, or this change
    // would never finish.
    manager->ShowPage("Home");
    RunSeconds(0.5f);
    EXPECT_THAT(Visible(), ElementsAre("Home"));
    EXPECT_TRUE(RunUntil([] { return Time::timeScale() == 1; }));
}

TEST_F(PagesTest, APanelDestroyedWhileMovingDoesNotLockNavigation)
{
    manager->ShowPage("Shop");
    // Two frames in, Home is leaving and Shop is arriving. If destroyed panels still counted as
    // moving, every later change would be dropped.
    RunFrames(2);
    Scene::Find("UI/Shop")->Destroy();
    Scene::Find("UI/Home")->Destroy();
    Driver::Settle();
    Show("Pause");
    EXPECT_THAT(Visible(), ElementsAre("Pause"));
}

TEST_F(PagesTest, TheInputLockDecidesWhichButtonsAnswer)
{
    const auto pageAfterTap = [] {
        // The tap itself succeeds even when the lock holds the button back, so only the current
        // page tells whether the button answered.
        EXPECT_TRUE(Driver::TapButton("Go"));
        return Driver::CurrentPage();
    };
    InputLock::LockEverything();
    InputLock::AddPassKey("Go");
    // A full lock overrides pass keys.
    EXPECT_EQ(pageAfterTap(), "Home");
    InputLock::Unlock();
    // Unlock has also forgotten the earlier key. A pass key without a full lock still restricts
    // input: with only Other listed, Go stays silent.
    InputLock::AddPassKey("Other");
    EXPECT_EQ(pageAfterTap(), "Home");
    InputLock::AddPassKey("Go");
    EXPECT_EQ(pageAfterTap(), "Shop");
}

TEST_F(PagesTest, TheConsoleCommandReportsAnUnknownPage)
{
    Coroutine answer;
    // The command answers as a coroutine, so it must be advanced once before its first line can be
    // read.
    ASSERT_TRUE(UIManager::Commands().at(0).TryExecute("ui show Nowhere", answer) && answer.MoveNext());
    const Coroutine line = answer.Current();
    EXPECT_EQ(dynamic_cast<ConsoleLine&>(*line.Get()).text, ConsoleText::Error("There is no page named Nowhere"));
}

TEST_F(PagesTest, APageKeepsTheIdentifierThatNothingReads)
{
    UIManager::Page page;
    Fields::Of(page).Load(DataNode::Parse("{ID: 3, name: Shop}", "scene.yaml"));
    // The identifier must survive loading and printing. The other fields follow it, hence the
    // check of the beginning only.
    EXPECT_THAT(Fields::Of(page).PrintInline(), testing::StartsWith("{ID: 3, name: Shop,"));
}

TEST_F(PagesTest, TheBroadcastDefersChangesAndSurvivesAFailure)
{
    std::string heard;
    const auto late = std::make_shared<UIRefresh>([&] { heard += "L"; });
    const auto second = std::make_shared<UIRefresh>([&] { heard += "2"; });
    // In the first round this listener starts a nested refresh, which must not run a second round,
    // and changes the list while it is being walked. In the second round the text is already
    // longer than one letter, so it throws.
    const auto first = std::make_shared<UIRefresh>([&] {
        heard += "1";
        if (heard.size() > 1)
            throw std::runtime_error("listener");
        RefreshUI();
        RemoveRefresh(second);
        AddRefresh(late);
    });
    AddRefresh(first);
    AddRefresh(second);

    RefreshUI();
    // The removed listener still hears the round under way, and the added one is heard at its end.
    EXPECT_EQ(heard, "12L");
    RefreshUI();
    // The failure ends its round after "1" and is logged once. The next round must still run, and
    // adds the last "L".
    EXPECT_EQ(TakeErrors().size(), 1);
    RemoveRefresh(first);
    RefreshUI();
    EXPECT_EQ(heard, "12L1L");
}

}
}
