#include "services/shell/OnFocuseLosePauseActivate.h"

#include "engine/core/Log.h"
#include "kit/ui/pages/UIManager.h"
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
    const auto pages = UIManager::Instance();
    // In the tutorial only the gun and the swap answer, and a pause page would be there for good.
    if (!focused && pages->IsCurrentPage("Field") && !Adverts::SkipPause() && Services::game().CanPause())
    {
        LogState(true);
        pages->ShowPage("Pause");
    }
}

}
