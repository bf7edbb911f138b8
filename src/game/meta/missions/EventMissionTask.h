#pragma once

#include "game/level/session/LevelEvents.h"
#include "game/meta/missions/MissionTask.h"

namespace Hexpop
{

// A task that counts the events of a session, and announces its completion.
class EventMissionTask : public MissionTask
{
protected:
    virtual void AddEvent(LevelEvents& events) = 0;
    virtual void RemoveEvent(LevelEvents& events) = 0;

    // Moves the counter, and completes the task when that reaches the goal.
    void SetCounter(int value);
    void Advance(int amount = 1);

    // As Advance, and then Save.
    void Count(int amount = 1);

private:
    void OnStart() final;
    Coroutine Logic();
};

// The usual case: a task that listens to one event, whose arguments go to OnEvent.
template <auto event>
class SingleEventTask;

template <class... Args, Event<Args...> LevelEvents::* event>
class SingleEventTask<event> : public EventMissionTask
{
protected:
    virtual void OnEvent(Args... args) = 0;

    void AddEvent(LevelEvents& events) override
    {
        (events.*event).Add(this, [this](Args... args) { OnEvent(args...); });
    }
    void RemoveEvent(LevelEvents& events) override { (events.*event).Remove(this); }
};

}
