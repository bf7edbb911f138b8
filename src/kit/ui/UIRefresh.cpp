/*
 * Keeps a process-wide list of listeners and refreshes them at once or at the next late update.
 * While a round runs the list must not change, so additions and removals are queued and carried
 * out after it. Muting stops both kinds of refresh.
 */
#include "kit/ui/UIRefresh.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"

#include <algorithm>
#include <utility>

namespace Zerith
{

namespace
{

struct Broadcast
{
    std::vector<Ref<IUIRefresh>> uiRefreshes;
    std::vector<std::function<void()>> onCompleteRefresh;
    bool refreshExecuting = false;
    bool uiRefreshMute = false;
    bool refreshPending = false;
    bool hooked = false;
};

}

void AddRefresh(const Ref<IUIRefresh>& listener)
{
    auto& broadcast = ProcessWide<Broadcast>();
    if (!broadcast.refreshExecuting)
    {
        broadcast.uiRefreshes.push_back(listener);
        return;
    }
    // A listener added during a round missed it, so it gets a refresh of its own.
    broadcast.onCompleteRefresh.emplace_back([listener] {
        AddRefresh(listener);
        if (listener)
            listener->Refresh();
    });
}

void RemoveRefresh(const Ref<IUIRefresh>& listener)
{
    auto& broadcast = ProcessWide<Broadcast>();
    auto& listeners = broadcast.uiRefreshes;
    if (broadcast.refreshExecuting)
        broadcast.onCompleteRefresh.emplace_back([listener] { RemoveRefresh(listener); });
    else if (const auto found = std::ranges::find(listeners, listener); found != listeners.end())
        listeners.erase(found);
}

void RefreshUI()
{
    auto& broadcast = ProcessWide<Broadcast>();
    // The mute is tested first, so a muted call leaves the flag alone. A call from inside a
    // listener's Refresh ends here, which prevents recursion.
    if (broadcast.uiRefreshMute || std::exchange(broadcast.refreshExecuting, true))
        return;

    std::erase_if(broadcast.uiRefreshes, [](const auto& listener) { return !listener; });
    Guarded([&] {
        for (const auto& listener : broadcast.uiRefreshes)
        {
            if (listener && listener->IsRefreshEnabled())
                listener->Refresh();
        }
    });
    // Must come before the queued changes, which would otherwise see a running round and queue
    // themselves again.
    broadcast.refreshExecuting = false;

    // The list is taken out first, since a change may start another round that queues new ones.
    for (const auto& change : std::exchange(broadcast.onCompleteRefresh, {}))
        Guarded(change);
}

void RefreshUILater()
{
    auto& broadcast = ProcessWide<Broadcast>();
    if (broadcast.uiRefreshMute || broadcast.refreshExecuting)
        return;
    broadcast.refreshPending = true;
    // The handler is added once and stays; the pending flag merges several requests in a frame
    // into one refresh.
    if (!std::exchange(broadcast.hooked, true))
        Engine::onLateUpdate().Add([&broadcast] {
            if (std::exchange(broadcast.refreshPending, false))
                RefreshUI();
        });
}

void MuteRefresh(bool mute)
{
    ProcessWide<Broadcast>().uiRefreshMute = mute;
}

}
