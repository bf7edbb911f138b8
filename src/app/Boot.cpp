#include "app/Boot.h"

#include "app/ContentCheck.h"
#include "app/LaunchTable.h"
#include "app/ServiceWiring.h"
#include "app/Types.h"
#include "devtools/DevTools.h"
#include "engine/scene/Resources.h"
#include "kit/runtime/legacy/Content.h"
#include "kit/ui/pages/UIManager.h"

namespace Hexpop
{

void Boot(const BootOptions& options)
{
    CheckContent();
    RegisterTypes();
    ConnectServices(options.services);
    Resources::LoadTemplates();
    DevTools::Start(UIManager::Commands());

    OnLaunch::PreLaunch(LaunchModifiers());
    Resources::LoadScene("main");

    GameCore::Content::StartRuntime();
    OnLaunch::Launch(LaunchMethods());
}

}
