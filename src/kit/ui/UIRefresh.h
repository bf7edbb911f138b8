#pragma once

#include "kit/Kit.h"

#include <functional>

namespace Zerith
{

// Something that shows game state and redraws itself on RefreshUI. An implementation is an Object.
class IUIRefresh
{
public:
    virtual ~IUIRefresh() = default;

    // While this is false the broadcast passes the listener by.
    virtual bool IsRefreshEnabled() const = 0;
    virtual void Refresh() = 0;
};

// A listener made of two functions. The broadcast does not own it: whoever makes it keeps it.
class UIRefresh final : public Object, public IUIRefresh
{
public:
    explicit UIRefresh(std::function<void()> refresh, std::function<bool()> enabled = {})
        : _refresh(std::move(refresh)), _enabled(std::move(enabled))
    {
    }

    bool IsRefreshEnabled() const override { return !_enabled || _enabled(); }
    void Refresh() override { _refresh(); }

private:
    std::function<void()> _refresh;
    std::function<bool()> _enabled;
};

// Changes asked for during a pass are made after it, and a listener added then is refreshed once.
// A listener that dies is dropped.
void AddRefresh(const Ref<IUIRefresh>& listener);
void RemoveRefresh(const Ref<IUIRefresh>& listener);

// Refreshes every listener in the order in which they were added. A call from inside a pass is dropped.
// A listener that throws is logged and ends the pass.
void RefreshUI();
// As RefreshUI, but once late in the frame however often it is asked for: for what comes many at a time, such as coins.
void RefreshUILater();
void MuteRefresh(bool mute);

}
