/*
 * Opens a page through the trailer service, reports the outcome as events, and moves the trailer
 * on each frame while resumed.
 */
#include "services/promotion/VideoPlayer.h"

#include "engine/core/ProcessWide.h"
#include "engine/core/Time.h"
#include "services/promotion/ITrailerService.h"

namespace Hexpop
{

Event<bool>& VideoPlayer::onUrlError()
{
    struct Events
    {
        Event<bool> onUrlError;
    };
    return ProcessWide<Events>().onUrlError;
}

void VideoPlayer::Play(const std::string& pageAddress)
{
    Services::trailers().Open(pageAddress, [self = Ref(this)](const std::optional<std::string>& playable) {
        // Fires on success too, with false, and before onUrlReady, so that listeners have dropped
        // an earlier error when the address arrives.
        onUrlError().Invoke(!playable);
        if (playable && self)
            self->onUrlReady(*playable);
    });
}

void VideoPlayer::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("progress", progress);
}

void VideoPlayer::Update()
{
    if (!playing)
        return;
    const float played = Services::trailers().Advance(Time::unscaledDeltaTime());
    if (progress)
        progress->fillAmount = played;
}

}
