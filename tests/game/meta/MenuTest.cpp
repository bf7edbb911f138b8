/*
 * Walks through the menu as a player does, by tapping buttons and texts, and checks which page
 * follows and what is kept. Settings are read back from the stored file rather than from the
 * running game, so a switch that only changed its look would fail. Panels move when they open, so
 * the tests let the screen settle before they tap something on them. Links are caught by an opener
 * of the test and never leave it.
 */
#include "game/meta/menu/Menu.h"

#include "MetaTest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Config.h"
#include "engine/platform/Url.h"
#include "engine/ui/controls/Toggle.h"
#include "game/meta/menu/ResultPages.h"
#include "game/meta/profile/MusicController.h"
#include "game/meta/tutorials/TutorialSettings.h"
#include "kit/serialization/AudioSettings.h"
#include "kit/ui/composed/ComposedPage.h"
#include "kit/ui/composed/elements/ComposedToggle.h"
#include "kit/utilities/scene/ObjectTag.h"
#include "services/adverts/AdvertsSettings.h"

namespace Hexpop
{
namespace
{

using testing::ElementsAre;
using testing::StartsWith;

class MenuTest : public MetaTest
{
protected:
    // Taps a button and waits for the page that should be current afterwards, which may be the
    // same one: Settings opens over the Launcher. A failed ASSERT leaves only this helper, and the
    // test itself goes on.
    static void Press(const std::string& key, std::string_view page)
    {
        ASSERT_TRUE(Driver::TapButton("Bind." + key) && Driver::WaitForPage(page)) << key;
    }

    // The title is only a text, so the way leads up to the toggle element around it and down again
    // to the control that takes the tap.
    static void Flip(std::string_view title)
    {
        ASSERT_TRUE(Driver::Tap(
            &Driver::FindText(title)->GetInParent<ComposedToggle>()->object().GetInChildren<Toggle>()->object()));
    }
};

TEST_F(MenuTest, TheButtonsLeadThroughASessionAndHome)
{
    LaunchToMenu();
    Press("Start", "Field");
    Press("Pause", "Pause");
    Press("Continue", "Field");
    Press("Pause", "Pause");

    const auto first = LevelSpace::Current();
    Press("Restart", "Field");
    EXPECT_FALSE(first);
    EXPECT_THAT(Driver::VisibleTexts(ObjectTag::Get("FieldUI.Score")), ElementsAre("0"));

    Press("Pause", "Pause");
    Press("Home", "Launcher");
    EXPECT_FALSE(LevelSpace::Current());
    // The restart counts as a second play, but not as a second start from the menu.
    EXPECT_EQ(Menu::StartCount(), 1);
    EXPECT_EQ(UserProfile::Current().PlayCount(), 2);
}

TEST_F(MenuTest, EachSwitchOfTheSettingsIsRemembered)
{
    LaunchToMenu();
    Press("Settings", "Launcher");
    Driver::Settle();
    EXPECT_FALSE(Shows("Vibration"));
    for (const char* title : {"Music", "Sounds", "Hints"})
        Flip(title);

    EXPECT_FALSE(Stored<MusicController>()->musicEnabled());
    EXPECT_FALSE(Stored<AudioSettings>()->soundsEnabled());
    // Hints were off until the flip, unlike music and sounds, so the same tap turns them on. With
    // them on, the GamePlay tutorial counts as not yet seen.
    EXPECT_TRUE(Stored<TutorialSettings>()->hintsEnabled());
    EXPECT_FALSE(Stored<TutorialSettings>()->IsSawTutorial("GamePlay"));
}

TEST_F(MenuTest, BuyingTheAdvertsOffTakesTheOfferOutOfTheSettings)
{
    // The sandbox puts up its own sheet for the purchase, which has to be confirmed below before
    // the adverts go.
    LaunchToMenu({ServiceMode::Sandbox});
    Press("Settings", "Launcher");
    Driver::Settle();
    ASSERT_TRUE(Driver::Tap(Driver::FindText("Remove ads")));
    Driver::RunSeconds(0.5f);
    ASSERT_TRUE(Driver::Tap(Scene::Find("SystemSheet/Sheet/Window/Buttons/Confirm")));
    Driver::RunSeconds(1);

    EXPECT_FALSE(Stored<AdvertsSettings>()->adsEnabled());
    EXPECT_THAT(Driver::VisibleTexts(Scene::Find("Sidebar")), testing::Not(testing::Contains("Remove ads")));
}

TEST_F(MenuTest, LinksOpenEscapedAddresses)
{
    // Set before the launch, with a space, an ampersand and a plus sign, which have to arrive as
    // %20, %26 and %2B. A bare ampersand would end the subject of the mail.
    Config::Override("application.product", "Pop & Drop+");
    LaunchToMenu();
    std::vector<std::string> opened;
    // Keeps the address and returns true, so the caller takes it as opened.
    Url::SetOpener([&](const std::string& address) { return opened.push_back(address), true; });

    Press("Like", "Launcher");
    Press("Help", "Launcher");
    Press("Settings", "Launcher");
    Driver::Settle();
    ASSERT_TRUE(Driver::Tap(Driver::FindText("Privacy policy")));
    EXPECT_THAT(opened,
                ElementsAre("market://details?id=" + Application::identifier(),
                            testing::MatchesRegex("mailto:.*@.*[?]subject=Pop%20%26%20Drop%2B%20v.*%20Support&body="),
                            StartsWith("https://")));
}

TEST_F(MenuTest, TheProcessingOverlayBlocksThePageAndAResultPageClosesItself)
{
    LaunchToMenu();
    Menu::SetProcessing(true);
    // The button is still there but lies under the overlay, so the tap must not reach it.
    EXPECT_FALSE(Driver::TapButton("Bind.Start"));
    Menu::SetProcessing(false);

    const auto popup = ComposedPage::ByID("Popup");
    popup->Show(std::make_shared<WinPage>());
    Driver::Settle();
    EXPECT_TRUE(Shows("Level Complete!"));
    // The page is shown without a session behind it, and a tap on its Map button must be enough to
    // close the popup.
    ASSERT_TRUE(Driver::Tap(Driver::FindText("Map")));
    Driver::Settle();
    EXPECT_FALSE(popup->IsShown());
}

}
}
