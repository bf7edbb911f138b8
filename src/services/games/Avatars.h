#pragma once

#include "engine/core/Coroutine.h"
#include "services/games/IGamesService.h"

namespace Hexpop
{

// Hands over the picture, or null when it cannot be had. The address comes from outside, so only https is followed.
Coroutine DownloadAvatar(std::string url, std::function<void(std::shared_ptr<Sprite>)> receive);

}
