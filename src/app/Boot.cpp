#include "app/Boot.h"

#include "app/ContentCheck.h"
#include "app/LaunchTable.h"
#include "app/ServiceWiring.h"
#include "app/Types.h"
#include "devtools/DevTools.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Resources.h"
#include "kit/runtime/legacy/Content.h"
#include "kit/serialization/GameSettings.h"
#include "kit/ui/pages/UIManager.h"
#include "services/shell/SavingTrouble.h"

namespace Hexpop
{

void OpenDataFolder(const std::filesystem::path& given, ServiceMode services)
{
    if (!given.empty())
        Folders::SetData(given);
    Folders::CheckData();
    // Before anything reads it. The sandbox's folder is inside, so a copy with other services is kept out as well.
    Folders::HoldData();
    if (services == ServiceMode::Sandbox)
    {
        Folders::SetData(Folders::Data() / "sandbox");
        Folders::CheckData();
        // What was read of the prefs came from the player's own folder.
        Prefs::Reload();
    }
}

void Boot(const BootOptions& options)
{
    // An error before the end of the boot leaves it unfinished, which stops it.
    ContentCheck restOfTheContent = CheckContent();
    RegisterTypes();
    ConnectServices(options.services);
    // Before anything could write it. A save that cannot be read ends the start here, and is left as it is.
    GameSettings::Load(GameSettings::PassPhrase()).onSavingFails.Add(SavingTrouble::Tell);
    Resources::LoadTemplates();
    DevTools::Start(UIManager::Commands());

    OnLaunch::PreLaunch(LaunchModifiers());
    Resources::LoadScene("main");

    GameCore::Content::StartRuntime();
    OnLaunch::Launch(LaunchMethods());
    // So that the log names every damaged file before the first frame.
    restOfTheContent.Finish();
}

}
