#pragma once

#include "kit/runtime/jobs/IJob.h"
#include "kit/runtime/routines/CodeLocker.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace Zerith
{

// Keeps the subscriber list still during a pass: changes asked for meanwhile are applied when it is over.
class JobBase : public IJob
{
public:
    void Do() override;
    void Subscribe(Object& subscriber) override { Request({Share(&subscriber), true}); }
    void Unsubscribe(Object& subscriber) override { Request({Share(&subscriber), false}); }

protected:
    // One pass. An exception is logged and ends it.
    virtual void ToWork() = 0;

private:
    struct Change
    {
        std::shared_ptr<Object> target;
        bool subscribes;
    };

    virtual void AddSubscriber(Object& subscriber) = 0;
    virtual void RemoveSubscriber(Object& subscriber) = 0;
    virtual void ForgetDead() = 0;

    void Request(Change change);
    void Apply(const Change& change);
    void ApplyQueued();

    // Held for the whole of a pass.
    CodeLocker locker;
    std::mutex queueLocker;
    std::deque<Change> subscribersQueue;
};

// A job whose subscribers are of the kind S. It does not own them.
template <class S>
class Job : public JobBase
{
public:
    bool IsSuitable(Object& subscriber) override { return dynamic_cast<S*>(&subscriber) != nullptr; }

protected:
    virtual void OnSubscribe(S&) {}
    virtual void OnUnsubscribe(S&) {}

    // In the order of subscription, possibly with repeats.
    std::vector<Ref<S>> subscribers;

private:
    void AddSubscriber(Object& subscriber) final
    {
        if (S* const typed = dynamic_cast<S*>(&subscriber))
        {
            subscribers.emplace_back(typed);
            OnSubscribe(*typed);
        }
    }

    void RemoveSubscriber(Object& subscriber) final
    {
        if (S* const typed = dynamic_cast<S*>(&subscriber))
        {
            if (const auto first = std::find(subscribers.begin(), subscribers.end(), typed); first != subscribers.end())
                subscribers.erase(first);
            OnUnsubscribe(*typed);
        }
    }

    void ForgetDead() final
    {
        std::erase_if(subscribers, [](const Ref<S>& subscriber) { return !subscriber; });
    }
};

}
