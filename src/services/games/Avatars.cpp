/*
 * Fetches a picture by its address through the games service and hands it to a callback, which
 * hears null for a refused address or a failed load.
 */
#include "services/games/Avatars.h"

#include "services/games/Reply.h"

namespace Hexpop
{

Coroutine DownloadAvatar(std::string url, std::function<void(std::shared_ptr<Sprite>)> receive)
{
    if (!url.starts_with("https://"))
    {
        receive(nullptr);
        co_return;
    }

    const Reply<GamesResult<std::shared_ptr<Sprite>>> image;
    Services::games().LoadImage(url, image.Receiver());
    co_yield image;
    receive(image->IsSuccess() ? image->value : nullptr);
}

}
