#pragma once

#include "kit/Kit.h"

#include <functional>
#include <list>

namespace Zerith
{

// An event whose listeners are called once and then dropped. One added during Invoke runs in the same Invoke; those
// behind a listener that throws stay for the next.
template <class... Args>
class SingleCallEvent
{
public:
    using Listener = std::function<void(Args...)>;

    void Add(Listener listener) { queue.push_back(std::move(listener)); }

    SingleCallEvent& operator+=(Listener listener)
    {
        Add(std::move(listener));
        return *this;
    }

    void Invoke(Args... args)
    {
        while (!queue.empty())
        {
            const Listener listener = std::move(queue.front());
            queue.pop_front();
            listener(args...);
        }
    }

    void Clear() { queue.clear(); }

private:
    std::list<Listener> queue;
};

}
