/*
 * Plays the game through its menus and checks what the back key, a loss of focus, the play count
 * and the buttons in the menu's corners lead to. Four of the tests start with LaunchToMenu and
 * read the result from the current page; the one about two buttons under one key builds its own
 * scene objects instead.
 */
#include "ServicesTest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/controls/Button.h"
#include "game/meta/menu/Menu.h"
#include "kit/ui/pages/UIManager.h"
#include "services/adverts/Adverts.h"
#include "services/shell/AndroidBackBtn.h"
#include "services/shell/RateUsPage.h"

namespace Hexpop
{

namespace
{

class ShellTest : public ServicesTest
{
protected:
    // The focus is given back before the page is read, so the result is the page a returning
    // player finds, and the steps that follow run focused again. The second in between leaves time
    // for a pause page to open.
    static std::string PageAfterLosingFocus()
    {
        Application::SetFocused(false);
        RunSeconds(1);
        Application::SetFocused(true);
        return Driver::CurrentPage();
    }
};

TEST_F(ShellTest, TheBackKeyUndoesOneStepAndNeverQuits)
{
    LaunchToMenu();
    ASSERT_TRUE(Press("Launcher/Buttons/Upgrade"));
    // The presses beyond those that lead back to the menu land on the menu itself, which must stay
    // open without a request to quit.
    for (int press = 0; press < 3; ++press)
        PressBack();
    EXPECT_EQ(Driver::CurrentPage(), "Launcher");
    EXPECT_FALSE(Application::IsQuitRequested());

    StartSession();
    PressBack();
    EXPECT_EQ(Driver::CurrentPage(), "Pause");
    ASSERT_TRUE(Press("Pause/Window/Buttons/Settings"));
    // The settings lie over the pause page, so this press closes only them, and the next one
    // resumes play.
    PressBack();
    EXPECT_FALSE(IsUp("Sidebar"));
    EXPECT_EQ(Driver::CurrentPage(), "Pause");
    PressBack();
    EXPECT_EQ(Driver::CurrentPage(), "Field");
}

TEST_F(ShellTest, OnePressActsOnceAlthoughItUncoversAnotherButton)
{
    std::string pressed;
    const auto addButton = [&](std::string name) {
        const auto object = SceneObject::Create<RectTransform>(name);
        // `object` is captured by value because the lambda that owns it returns long before the
        // button is pressed.
        object->Add<Button>()->onClick.Add([&pressed, object] {
            pressed += object->name;
            object->SetActive(false);
        });
        return object->Add<AndroidBackBtn>();
    };
    // The first is updated first, and has the key because it was enabled last.
    const auto first = addButton("a");
    addButton("b");
    RunFrames(2);
    first->SetEnabled(false);
    first->SetEnabled(true);

    PressBack();
    // If one press reached both buttons, this would already be "ab".
    EXPECT_EQ(pressed, "a");
    PressBack();
    EXPECT_EQ(pressed, "ab");
}

TEST_F(ShellTest, LosingFocusPausesOnlyPlayThatMayBePaused)
{
    LaunchToMenu();
    EXPECT_EQ(PageAfterLosingFocus(), "Launcher");
    StartSession();

    // Once an advert has been started, losing the focus must leave the field page as it is.
    Adverts::ShowAds([] {}, true, false);
    RunSeconds(3);
    EXPECT_EQ(PageAfterLosingFocus(), "Field");
    PressBack();

    // Without its pause button the field may not be paused. Showing the button again proves that
    // it was the button that made the difference.
    Menu::SetVisisbleButtons("Pause", false);
    EXPECT_EQ(PageAfterLosingFocus(), "Field");
    Menu::SetVisisbleButtons("Pause", true);
    EXPECT_EQ(PageAfterLosingFocus(), "Pause");

    // On its way back to the field the page manager takes no change, and so there is no pause either.
    UIManager::Instance()->ShowPreviousPage();
    EXPECT_EQ(PageAfterLosingFocus(), "Field");
}

TEST_F(ShellTest, ARatingIsAskedForOnScheduleUntilItIsGiven)
{
    LaunchToMenu();
    const auto asksAt = [](int playCount) {
        UserProfile::Current().SetPlayCount(playCount);
        RateUsPage::ShowPage();
        // The page change has to end before the page's name means anything.
        Driver::Settle();
        return Driver::CurrentPage() == "RateUs";
    };

    EXPECT_FALSE(asksAt(29));
    EXPECT_TRUE(asksAt(30));
    PressBack();
    // Closing the page is not a rating, so the schedule goes on: asked at 30, the player is next
    // asked at 300, which in turn moves the count to 600.
    EXPECT_FALSE(asksAt(299));
    EXPECT_TRUE(asksAt(300));
    EXPECT_EQ(UserProfile::Current().RateUsCount(), 600);

    ASSERT_TRUE(Press("RateUs/Window/Rate"));
    EXPECT_THAT(opened, ElementsAre("market://details?id=com.example.hexpop"));
    // 1000 is past the 600 of the schedule, so only the rating given can keep the page away.
    EXPECT_FALSE(asksAt(1000));
}

TEST_F(ShellTest, TheMenusCornersOpenThePrivacyPolicyShareAndQuit)
{
    LaunchToMenu();
    // Korean has a privacy page of its own, while Swedish falls back to the address without a
    // language.
    for (const char* language : {"ko", "sv"})
    {
        Application::SetSystemLanguages({language});
        ASSERT_TRUE(Press("Launcher/Privacy"));
    }
    EXPECT_THAT(opened, ElementsAre("https://example.com/hexpop/privacy/ko", "https://example.com/hexpop/privacy"));

    Application::SetPlatform(Platform::Android);
    ASSERT_TRUE(Press("Launcher/Share"));
    EXPECT_THAT(Clipboard::text(), HasSubstr("details?id=com.example.hexpop\r\nEnjoy it together"));
    // The message about sharing is closed first, and Quit is pressed only if that worked.
    ASSERT_TRUE(PressText("OK") && Press("Launcher/Quit"));
    EXPECT_TRUE(Application::IsQuitRequested());
}

}

}
