/*
 * Decides when the rating page is due and handles the player's consent, which is recorded before
 * the store page opens.
 */
#include "services/shell/RateUsPage.h"

#include "kit/ui/pages/UIManager.h"
#include "kit/utilities/math/Saturating.h"
#include "services/IGame.h"
#include "services/shell/Project.h"

namespace Hexpop
{

void RateUsPage::ShowPage()
{
    IGame& game = Services::game();
    const auto project = Project::Instance();
    if (game.IsRateUs() || game.PlayCount() < project->MinRateUsPlayCount || game.PlayCount() < game.RateUsCount())
        return;
    // The threshold grows from its own last value, not from the play count. With the defaults and
    // a threshold of 0, the page shows at play 30 and not again before play 300.
    game.SetRateUsCount(SaturatingAdd(game.RateUsCount(), project->NextRateUsPlayCount));
    UIManager::Instance()->ShowPage("RateUs");
}

void RateUsPage::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("okBtn", okBtn);
}

void RateUsPage::Rate()
{
    Services::game().SetRateUs();
    Services::game().OpenAppStorePage();
    UIManager::Instance()->ShowPreviousPage();
}

}
