#pragma once

#include "services/Services.h"

// Back ends for trying the services out: labelled test adverts, test purchases, and a made-up leaderboard. They are a
// developer's tool and speak English only. They use no network; their data are in the content's folder "sandbox".
namespace Zerith::Sandbox
{

Backends Make();
// Adds the plug-ins that only the sandbox has. Call it before the integrations are initialised.
void AddIntegrations();

}
