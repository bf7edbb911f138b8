#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <utility>
#include <vector>

namespace Vantra
{

enum class EventToken : std::uint64_t
{
    None
};

// An ordered list of handlers. It fires on a snapshot, so a handler may add or remove handlers, or destroy the event.
// A handler added with an owner is never called after the owner has died, and may therefore capture it as `this`.
// An exception ends the round and reaches whoever fired the event.
template <class... Args>
class Event
{
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler) { return Append({}, false, std::move(handler)); }

    EventToken Add(Ref<const Object> owner, Handler handler)
    {
        return Append(std::move(owner), true, std::move(handler));
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    EventToken Add(Owner* owner, Method method)
    {
        return Append(owner, true, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Remove(EventToken token)
    {
        RemoveIf([token](const Entry& entry) { return entry.token == token; });
    }

    // Removes every handler that was added with this owner.
    void Remove(const Object* owner)
    {
        RemoveIf([owner](const Entry& entry) { return entry.owned && entry.owner == owner; });
    }

    void Clear() { entries.reset(); }
    bool IsEmpty() const { return !entries || entries->empty(); }

    void Invoke(Args... args) const
    {
        const auto snapshot = entries;
        if (!snapshot)
            return;
        for (const Entry& entry : *snapshot)
        {
            if (entry.IsOrphan())
                continue;
            const auto heldOwner = entry.owner.Lock();
            (*entry.handler)(args...);
        }
    }

    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry
    {
        EventToken token;
        Ref<const Object> owner;
        bool owned;
        std::shared_ptr<Handler> handler;

        bool IsOrphan() const { return owned && !owner; }
    };
    using Entries = std::vector<Entry>;

    EventToken Append(Ref<const Object> owner, bool owned, Handler handler)
    {
        if (!handler)
            return EventToken::None;
        RemoveIf([](const Entry& entry) { return entry.IsOrphan(); });
        const auto token = EventToken{++lastToken};
        entries->push_back({token, std::move(owner), owned, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    // Leaves `entries` as a list that no round in progress is walking.
    template <class Predicate>
    void RemoveIf(Predicate predicate)
    {
        if (entries.use_count() != 1)
            entries = entries ? std::make_shared<Entries>(*entries) : std::make_shared<Entries>();
        std::erase_if(*entries, predicate);
    }

    std::shared_ptr<Entries> entries;
    std::uint64_t lastToken = 0;
};

}
