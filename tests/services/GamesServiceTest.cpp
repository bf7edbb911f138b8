/*
 * Drives sign-in, leaderboard and ranking through the running game, with the sandbox for the
 * answers or offline for the refusals. Sign-in comes first: it gives RankingSystem its curRank,
 * and each submitted score is then compared with that to choose a display. Answers arrive over
 * several frames, so the tests run time between asking and checking. The last test needs no launch
 * and steps the avatar download by hand.
 */
#include "ServicesTest.h"
#include "engine/animation/Animation.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/games/Avatars.h"
#include "services/games/MyGoogleManager.h"
#include "services/games/RankingSystem.h"

namespace Hexpop
{

namespace
{

class GamesServiceTest : public ServicesTest
{
protected:
    static bool IsSignedIn() { return MyGoogleManager::Instance()->IsLogIn(); }

    static void LaunchSignedIn()
    {
        // With both values set during the launch, the sign-in needs no press from the test.
        LaunchToMenu(sandbox, [] {
            Prefs::SetInt("canLogInKey", 1);
            Prefs::SetInt("sandbox.account", 1);
        });
        // Without a current rank a score brings no display, so a test that submitted too early
        // would see nothing. A failed ASSERT here leaves this helper only; the test itself goes
        // on.
        ASSERT_TRUE(RunUntil([] { return RankingSystem::Instance()->curRank.has_value(); }));
    }

    // Names the display that plays for the score, and lets it finish.
    static std::string DisplayFor(int score)
    {
        const auto ranking = RankingSystem::Instance();
        ranking->SubmitScore(score);
        // Two seconds bring the answers in while the display still plays. The three seconds
        // further down let it end, so that the next call does not take it for its own.
        RunSeconds(2);
        const std::string shown = ranking->ani->IsPlaying()            ? "rank-up"
                                  : ranking->newRecordAni->IsPlaying() ? "record"
                                                                       : "";
        RunSeconds(3);
        return shown;
    }
};

TEST_F(GamesServiceTest, OnlyASilentSignInIsRememberedAndSigningOutForgetsIt)
{
    LaunchToMenu(sandbox);
    const auto manager = MyGoogleManager::Instance();
    // Asked twice, yet a single "Sign in" below must leave no sheet up: the second request adds no
    // dialog of its own.
    manager->SignInFlow();
    manager->SignInFlow();
    RunSeconds(1);
    ASSERT_TRUE(PressText("Sign in"));
    EXPECT_TRUE(IsSignedIn());
    EXPECT_FALSE(IsSheetUp());
    EXPECT_EQ(manager->MyDisplayName, "Test Player");
    EXPECT_TRUE(manager->myIcon);
    // This sign-in went through the dialog, so the key stays 0. The next one succeeds with no
    // dialog to answer and sets it to 1.
    EXPECT_EQ(Prefs::GetInt("canLogInKey"), 0);

    manager->SetLogIn(false);
    ASSERT_TRUE(Press("Launcher/Games/SignIn"));
    EXPECT_TRUE(IsSignedIn());
    EXPECT_EQ(Prefs::GetInt("canLogInKey"), 1);

    ASSERT_TRUE(Press("Launcher/Games/SignIn"));
    EXPECT_FALSE(IsSignedIn());
    EXPECT_EQ(Prefs::GetInt("canLogInKey"), 0);
}

// The outcome is told while the sign-in is still under way, so what is asked for then is refused.
TEST_F(GamesServiceTest, ASignInOrOutAskedForAsTheOutcomeIsToldIsRefused)
{
    LaunchToMenu(sandbox, [] { Prefs::SetInt("sandbox.account", 1); });
    const auto manager = MyGoogleManager::Instance();
    // The handler asks for the opposite of each outcome it hears: out after a sign-in, in again
    // after a refusal. Were either request obeyed, the state or the sheet checked below would be
    // the other way round.
    const auto turnAround = [&] {
        return manager->OnCbangeLogin.Add([&](bool signedIn) {
            if (signedIn)
                manager->SignOutFlow();
            else
                manager->SignInNoSilent();
        });
    };
    const EventToken turning = turnAround();
    manager->SignInFlow();
    RunSeconds(1);
    EXPECT_TRUE(IsSignedIn()) << "silently";
    // Taken off before the sign-out that the test does want, as the handler would answer that
    // outcome with a new sign-in.
    manager->OnCbangeLogin.Remove(turning);
    manager->SignOutFlow();
    RunSeconds(1);
    ASSERT_FALSE(IsSignedIn());

    turnAround();
    manager->SignInNoSilent();
    RunSeconds(1);
    ASSERT_TRUE(PressText("Cancel"));
    RunSeconds(1);
    EXPECT_FALSE(IsSheetUp()) << "declined";
    manager->SignInNoSilent();
    RunSeconds(1);
    ASSERT_TRUE(PressText("Sign in"));
    RunSeconds(1);
    EXPECT_TRUE(IsSignedIn()) << "with the dialog";
}

TEST_F(GamesServiceTest, TheLeaderboardOpensOnceTheSignInItAskedForHasSucceeded)
{
    LaunchToMenu(sandbox);
    ASSERT_TRUE(Press("Launcher/Games/Leaderboard") && PressText("Cancel"));
    EXPECT_FALSE(IsSignedIn() || IsSheetUp());

    // The sign-in button is pressed here, not the leaderboard's, and the list still opens: the
    // earlier request has outlasted the cancelled dialog.
    ASSERT_TRUE(Press("Launcher/Games/SignIn") && PressText("Sign in"));
    EXPECT_TRUE(Shows("8.  Test Player"));
    PressBack();
    EXPECT_FALSE(IsSheetUp());
}

TEST_F(GamesServiceTest, ABetterScoreShowsWhomItOvertookOrElseANewRecord)
{
    LaunchSignedIn();
    const auto ranking = RankingSystem::Instance();
    // Followed at once by 3500, so this submission is stopped before it loads any scores; hence
    // the single load counted below.
    ranking->SubmitScore(400);
    EXPECT_EQ(DisplayFor(3500), "rank-up");
    EXPECT_EQ(Logged("LoadPlayerCenteredScores"), 1) << "the second submission cancels the first";
    EXPECT_EQ(ranking->myRankLbl->text(), "4");
    EXPECT_EQ(ranking->otherRankLbl->text(), "5");
    EXPECT_EQ(ranking->otherNameLbl->text(), "Test Regular");
    EXPECT_FALSE(ranking->otherNameLbl->style().richText);
    EXPECT_EQ(ranking->competitionIcon->sprite()->name(), "bubble-orange");

    // 3600 beats 3500 without a better rank, so it is a record. 3550 is below 3600 and shows
    // nothing.
    EXPECT_EQ(DisplayFor(3600), "record");
    EXPECT_EQ(DisplayFor(3550), "");

    // Rank 2 is set by hand and is better than 3700 can earn, as even 9000 comes to 3 below. A
    // worse rank from the server shows nothing and does not replace the better one.
    ranking->curRank->rank = 2;
    EXPECT_EQ(DisplayFor(3700), "");
    EXPECT_EQ(ranking->curRank->rank, 2);

    // With no rank to compare with, even a high score shows nothing, but its answer fills the rank
    // in again.
    ranking->curRank.reset();
    EXPECT_EQ(DisplayFor(9000), "");
    EXPECT_EQ(ranking->curRank.value().rank, 3);
}

// A submission stopped by the next one, while it waits for each of its answers in turn.
TEST_F(GamesServiceTest, EveryAnswerToASubmissionIsLoggedEvenOnceTheNextHasStoppedIt)
{
    LaunchSignedIn();
    struct Case
    {
        // The answer that it has had when it is stopped, and the one that it waits for then.
        const char* had;
        const char* waitsFor;
    };
    // Each row stops the first submission one answer later. The empty text in the first row means
    // that it is stopped at once, with nothing waited for.
    const Case cases[]{{"", "ISubmitRotine isSuccess 1 "},
                       {"ISubmitRotine isSuccess 1 ", "LoadPlayerCenteredScores"},
                       {"LoadPlayerCenteredScores", "ISubmitRotine  3 success"}};
    // The scores climb from 4100 to 4600 over the six submissions, so each is better than the one
    // before.
    int score = 4000;
    for (const auto& [had, waitsFor] : cases)
    {
        // The log keeps the lines of the launch and of earlier rows, so what counts is the growth
        // from here.
        const int before = Logged(waitsFor);
        const int heard = Logged(had);
        RankingSystem::Instance()->SubmitScore(score += 100);
        // Its answers come in the global routines of a frame, before it goes on in its own.
        ASSERT_TRUE(!*had || RunUntil([&] { return Logged(had) > heard; }));
        RankingSystem::Instance()->SubmitScore(score += 100);
        RunSeconds(5);
        // One line is from the stopped submission and one from its successor.
        EXPECT_EQ(Logged(waitsFor) - before, 2) << waitsFor;
    }
}

TEST_F(GamesServiceTest, OfflineNobodyIsSignedInOrRanked)
{
    // The key asks for a silent sign-in at launch, which offline must come to nothing and bring up
    // no sheet.
    LaunchToMenu({}, [] { Prefs::SetInt("canLogInKey", 1); });
    EXPECT_FALSE(IsUp("Launcher/Games") || IsSheetUp());
    ASSERT_TRUE(Press("Launcher/Buttons/Settings"));
    // The second round shows that a refused attempt does not block the next.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        ASSERT_TRUE(PressText("Google Sign In"));
        EXPECT_TRUE(Shows("Not available"));
        PressBack();
    }
    EXPECT_FALSE(IsSignedIn());
    EXPECT_EQ(DisplayFor(3501), "");
}

// No back end is connected here, so asking one would throw.
TEST_F(GamesServiceTest, AnAvatarAddressThatIsNotHttpsIsNeverFollowed)
{
    for (const char* address : {"file:///etc/passwd", "/etc/passwd", "http://example.com/a.png", ""})
    {
        bool refused = false;
        // One step is enough, because the refusal has to come before the routine first waits. The
        // flag stays false if the callback is not called at all.
        DownloadAvatar(address, [&](const auto& avatar) { refused = !avatar; }).MoveNext();
        EXPECT_TRUE(refused) << address;
    }
}

}

}
