/*
 * Forwards clicks to the games managers: the sign-in button picks the flow from the present login
 * state, the others open achievements or the leaderboard.
 */
#include "services/games/GamesButtons.h"

#include "kit/ui/pages/UIPanel.h"
#include "services/games/GoogleAchievement.h"
#include "services/games/MyGoogleManager.h"
#include "services/games/RankingSystem.h"

namespace Hexpop
{

void MyGoogleSignInOutBtn::Describe(Fields& fields)
{
    ButtonAction::Describe(fields);
    fields("text", text);
}

void MyGoogleSignInOutBtn::OnClick()
{
    const auto manager = MyGoogleManager::Instance();
    if (manager->IsLogIn())
        manager->SignOutFlow();
    else
        manager->SignInFlow();
}

void ShowAchievementBtn::OnClick()
{
    // Nothing opens while uiAnimation() is above zero; the click is dropped, not kept for later.
    if (UIPanel::uiAnimation() <= 0)
        GoogleAchievement::Instance()->ShowAchievement();
}

void ShowLeaderboardBtn::OnClick()
{
    if (UIPanel::uiAnimation() <= 0)
        RankingSystem::Instance()->ShowLeaderboard();
}

}
