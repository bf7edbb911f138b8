#include "services/shell/OnFocuseLosePauseActivate.h"

#include "engine/core/Log.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/ui/pages/UIPanel.h"
#include "kit/utilities/text/Strings.h"
#include "services/IGame.h"
#include "services/adverts/Adverts.h"

namespace Hexpop
{

namespace
{

void LogState(bool paused)
{
    Log::Info("OnFocuseLosePauseActivate {} {}", ToText(paused), ToText(Adverts::SkipPause()));
}

}

void OnFocuseLosePauseActivate::OnApplicationFocus(bool focused)
{
    LogState(!focused);
    StopAllCoroutines();
    if (!focused)
        StartCoroutine(Pausing());
}

Coroutine OnFocuseLosePauseActivate::Pausing()
{
    // The page manager would drop the change while a panel moves.
    while (UIPanel::uiAnimation() > 0)
        co_yield nextFrame;

    const auto pages = UIManager::Instance();
    if (pages->IsCurrentPage("Field") && !Adverts::SkipPause() && Services::game().CanPause())
    {
        LogState(true);
        pages->ShowPage("Pause");
    }
}

}
