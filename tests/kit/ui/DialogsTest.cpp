/*
 * Drives one popup host through taps, typing and frames to check how pages open, stack, refresh
 * and close, and how the controls on them answer. The fixture loads a scene whose host is found by
 * the identifier Popup; tests show pages on it and read back the visible texts or look up elements
 * by path. Its Show and Tap helpers settle the interface before they return, so a test that needs
 * the middle of a fade calls the host or the page directly and runs a few frames itself. Page
 * contents come from a build step that may run again, so whatever must outlive a rebuild is kept
 * in the test's locals.
 */
#include "kit/ui/UITest.h"

#include "engine/platform/Input.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "kit/ui/composed/ComposedPage.h"
#include "kit/ui/composed/StockPages.h"
#include "kit/ui/composed/elements/ComposedButton.h"
#include "kit/ui/composed/elements/ComposedContainer.h"
#include "kit/ui/composed/elements/ComposedSlider.h"
#include "kit/ui/composed/elements/ComposedText.h"
#include "kit/ui/composed/elements/ComposedToggle.h"
#include "kit/ui/composed/elements/ComposedValueSelector.h"
#include "kit/ui/pages/UIPanel.h"

namespace Zerith
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// A page filled by a callback, so a test can count builds or change what the next build shows.
// What the callback captures by reference has to live as long as the page can still be rebuilt.
struct ScriptedPage : Page
{
    explicit ScriptedPage(std::function<void(Page&)> build) : build(std::move(build)) {}
    void Building() override { build(*this); }

    std::function<void(Page&)> build;
};

struct DialogsTest : UITest
{
    DialogsTest()
    {
        // Dimmer sends Close to its parent, the host, so tapping it closes the current page from
        // outside the container.
        LoadScene(R"(
            - name: Host
              base: WindowPanel
              components:
                ComposedPage: {contextTag: {registerOnLaunch: true}, composedPageID: Popup, container: Window}
              children:
                - {name: Dimmer, components: {Button: {onClick: [{target: .., action: Close}]}}}
                - {name: Window, components: {VerticalLayout: {padding: 30, spacing: 12}, ContentFitter: }})");
        Behaviour::InitializeOnLoad();
        ComposedPage::PrepareElements();
        host = ComposedPage::ByID("Popup");
    }

    // A lone lambda builds a ScriptedPage; other kinds are named explicitly. The page is returned
    // after the fade is over, so callers may close or refresh it at once.
    template <class Kind = ScriptedPage, class... Args>
    std::shared_ptr<Kind> Show(Args... args)
    {
        const auto page = std::make_shared<Kind>(std::move(args)...);
        host->Show(page);
        Driver::Settle();
        return page;
    }

    static void Tap(const Ref<SceneObject>& element)
    {
        EXPECT_TRUE(Driver::Tap(element));
        Driver::Settle();
    }

    // Reads the whole host, while Element searches only below the container. Dimmer is therefore
    // looked up through the host's object.
    std::vector<std::string> Texts() const { return Driver::VisibleTexts(&host->object()); }
    Ref<SceneObject> Element(const std::string& path) const { return host->container->Find(path); }

    Ref<ComposedPage> host;
};

TEST_F(DialogsTest, ClosingASubPageComesBackToItsParent)
{
    const auto parent = Show<InfoPage>("Title", "  Words ");
    // Showing the page that is already up must not stack it on itself, or the Back tap below would
    // uncover it again instead of closing the host.
    host->Show(parent);
    Driver::Settle();
    Show<WaitingPage>();
    EXPECT_THAT(Texts(), ElementsAre("Wait a moment"));
    RefreshUI();

    Tap(host->object().Find("Dimmer"));
    // The spaces around "  Words " are gone from the text that is read back.
    EXPECT_THAT(Texts(), ElementsAre("Title", "Words"));
    Tap(Element("ComposedTitle/Back"));
    EXPECT_FALSE(host->IsShown());

    // A refresh after the close must not build the page again into the empty container.
    RefreshUI();
    EXPECT_THAT(host->container->children(), IsEmpty());
}

TEST_F(DialogsTest, APageOpenedByOneThatClosesIsNotItsChild)
{
    // The error page is shown from inside the accept page's own callback. Were it stacked as a
    // child, the tap on Dimmer would lead back to the question and the host would stay up.
    Show<AcceptPage>("Sure?", "Yes", [this] { host->Show(std::make_shared<ErrorPage>("Failed")); });
    Tap(Driver::FindText("Yes"));
    EXPECT_THAT(Texts(), ElementsAre("Something went wrong", "Failed"));
    Tap(host->object().Find("Dimmer"));
    EXPECT_FALSE(host->IsShown());
}

TEST_F(DialogsTest, RenameTakesOnlyAValidName)
{
    std::string applied;
    Show<RenamePage>(
        "A", [&](const std::string& name) { applied = name; }, [](const std::string& name) { return !name.empty(); });
    // The field starts with the single letter A, so one Backspace empties it. The check then
    // refuses the name, and Enter leaves the page open.
    Tap(Element("ComposedInputField/Field"));
    Input::Feed::KeyDown(Key::Backspace);
    RunFrames();
    Tap(Driver::FindText("Enter"));
    EXPECT_TRUE(host->IsShown());

    Tap(Element("ComposedInputField/Field"));
    // The field is empty by now, so the typed text is the whole name. Its last letter takes two
    // bytes in UTF-8 and must arrive unbroken.
    Driver::Type("Zoë");
    Tap(Driver::FindText("Enter"));
    EXPECT_EQ(applied, "Zoë");
    EXPECT_FALSE(host->IsShown());
}

TEST_F(DialogsTest, ARefusedCloseLeavesThePageShownButUnrefreshedAndAnEmptiedTextHides)
{
    std::string words = "Before";
    const auto page =
        std::make_shared<ScriptedPage>([&](Page& self) { self.AddElement<ComposedText>()->SetText(words); });
    host->Show(page);
    // Four frames are too few for the page to finish opening, so the close below comes too early
    // and is refused.
    RunFrames(4);
    page->Close();
    Driver::Settle();
    EXPECT_TRUE(host->IsShown());
    words = "";
    // The broadcast passes over a page that has asked to close, even though the close was refused,
    // so the old words stay on screen.
    RefreshUI();
    EXPECT_THAT(Texts(), ElementsAre("Before"));

    // A direct refresh still rebuilds the page, and a text that has become empty no longer counts
    // as visible.
    page->Refresh();
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(DialogsTest, AClosingPageIsNotRebuiltWhileItFades)
{
    int builds = 0;
    const auto page = Show([&](Page& self) {
        ++builds;
        self.AddElement<ComposedText>()->SetText("Going");
    });
    page->Close();
    RunFrames();
    // Only builds made after this point matter. The page is still fading out, and the broadcast
    // must not add one.
    const int shown = builds;
    RefreshUI();
    EXPECT_EQ(builds, shown);
    Driver::Settle();
    EXPECT_FALSE(host->IsShown());
}

TEST_F(DialogsTest, ACoveredPageIsNotRebuiltWhileTheHostFadesToItsSubPage)
{
    // A sub-page can be opened by the page itself or through the host, and the covered page must
    // be left alone either way.
    for (const bool fromThePage : {true, false})
    {
        int builds = 0;
        const auto parent = Show([&](Page& self) {
            ++builds;
            self.AddElement<ComposedText>()->SetText("Covered");
        });
        const auto sub = std::make_shared<WaitingPage>();
        if (fromThePage)
            parent->ShowSubPage(sub);
        else
            host->Show(sub);
        // One frame lands inside the fade, when the parent is already covered but the sub-page has
        // not yet fully replaced it.
        RunFrames();
        RefreshUI();
        EXPECT_EQ(builds, 1) << fromThePage;
        Driver::Settle();
        EXPECT_THAT(Texts(), ElementsAre("Wait a moment")) << fromThePage;
        // Removes both pages, so the next round starts from an empty host and no page is left
        // holding this round's counter.
        host->Clear();
        Driver::Settle();
    }
}

TEST_F(DialogsTest, ACloseIsTakenInTheFirstFrameInWhichNoPanelMoves)
{
    host->Show(std::make_shared<InfoPage>("Title", "Words"));
    // Before the opening starts nothing moves either, so the wait also asks for visible texts.
    // There is no settling afterwards, because the close has to hit this very frame.
    ASSERT_TRUE(Driver::RunUntil([this] { return UIPanel::uiAnimation() <= 0 && !Texts().empty(); }));
    EXPECT_TRUE(host->Close());
    Driver::Settle();
    EXPECT_FALSE(host->IsShown());
}

TEST_F(DialogsTest, ControlsMayRebuildTheirPageAndStillAnswerOnce)
{
    std::vector<int> selections;
    std::vector<bool> switches;
    int clicks = 0;
    float level = 0;
    // Each build restores the controls from the recorded answers. The handlers store the new value
    // before they refresh, since the rebuild reads it back; the other order would restore the old
    // one.
    Show([&](Page& page) {
        const auto selector = page.AddElement<ComposedValueSelector>();
        selector->SetValues({"a", "b", "c"});
        selector->SetValue(selections.empty() ? 0 : selections.back());
        selector->onSelect = [&](int id) { selections.push_back(id), RefreshUI(); };

        const auto toggle = page.AddElement<ComposedToggle>();
        toggle->SetValue(!switches.empty() && switches.back());
        toggle->onValueChanged = [&](bool on) { switches.push_back(on), RefreshUI(); };

        const auto button = page.AddElement<ComposedContainer>()->AddElement<ComposedButton>();
        button->SetLabel("Nested");
        button->onClick = [&] { ++clicks, RefreshUI(); };

        const auto slider = page.AddElement<ComposedSlider>();
        slider->SetRange(IntRange(0, 10), 0);
        slider->onValueChanged = [&](float value) { level = value; };
    });

    // The selector is looked up again for each tap because the previous tap may have replaced it.
    // From index 0, Left wraps to 2 and then gives 1; Right gives 2 and then wraps to 0.
    for (const char* arrow : {"Left", "Left", "Right", "Right"})
        Tap(Element("ComposedValueSelector")->Find(arrow));
    for (int round = 0; round < 2; ++round)
    {
        Tap(Element("ComposedToggle"));
        Tap(Driver::FindText("Nested"));
    }
    // The tap lands in the middle of the slider, which on a range from 0 to 10 is 5.
    Tap(Element("ComposedSlider"));

    EXPECT_THAT(selections, ElementsAre(2, 1, 2, 0));
    EXPECT_THAT(switches, ElementsAre(true, false));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(level, 5);
}

TEST_F(DialogsTest, APageWithAMissingTemplateStillOpensAndCloses)
{
    // An element type without a template. Adding it must log an error that names the type, yet
    // leave the rest of the page working.
    struct Unknown : ComposedElement
    {
    };
    Show([](Page& page) {
        // An unknown variant still yields a text element that shows its words.
        page.AddElement<ComposedText>("NoSuchVariant")->SetText("Shown");
        page.AddElement<Unknown>();
    });
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Unknown")));
    EXPECT_THAT(Texts(), ElementsAre("Shown"));
    Tap(host->object().Find("Dimmer"));
    EXPECT_FALSE(host->IsShown());
}

}
}
