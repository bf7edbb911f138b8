#pragma once

#include "game/meta/missions/EventMissionTask.h"
#include "game/meta/missions/tasks/TaskFilters.h"

// The tasks that are about coins, score and levels.
namespace Hexpop
{

class ReachCoinsTask : public SingleEventTask<&LevelEvents::onAddCoins>
{
    void OnEvent(int amount) override { Count(amount); }
};

class ReachScoreTask : public SingleEventTask<&LevelEvents::onAddScore>
{
    void OnEvent(int amount) override { Count(amount); }
};

// Brings the score multiplier up to `count`.
class ReachScoreBonusTask : public SingleEventTask<&LevelEvents::onScoreBonusChanged>
{
    void OnEvent(int multiplier) override { SetCounter(multiplier); }
};

// Scores `count` within the first `level` levels. After those it waits for another session.
class ReachScoreLimitedTask : public EventMissionTask
{
public:
    std::string FormatDescription(const std::string& text) const override;

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    int level = 2;

private:
    void AddEvent(LevelEvents& events) override;
    void RemoveEvent(LevelEvents& events) override;
    void OnAddScore(int amount) { Advance(amount); }
    void OnLevelComplete();

    int currentLevel = 1;
};

// Always within one session, whose first level counts as reached.
class ReachLevelTask : public SingleEventTask<&LevelEvents::onBuildNextLevel>
{
    void AddEvent(LevelEvents& events) override;
    void OnEvent() override { Advance(); }
};

// Levels that end because a level task was reached.
class CompleteLevelByAnyTaskTask : public SingleEventTask<&LevelEvents::onLevelCompleteByTask>
{
public:
    std::optional<std::string> GetProgress() const override { return std::nullopt; }

protected:
    virtual bool TaskFilter(const LevelTask&) const { return true; }

private:
    void OnEvent(LevelTask& task) final { Advance(TaskFilter(task) ? 1 : 0); }
};

class CompleteLevelByTaskTask : public ByID<CompleteLevelByAnyTaskTask>
{
public:
    CompleteLevelByTaskTask() : ByID("taskID") {}

private:
    bool TaskFilter(const LevelTask& task) const override;
};

// Completes one level with at most `count` shots.
class CompleteLevelByShootTask : public EventMissionTask
{
    void AddEvent(LevelEvents& events) override;
    void RemoveEvent(LevelEvents& events) override;
    void OnShoot(Bubble&) { ++counter; }
    void OnLevelComplete();
};

// Levels in which no bubble falls.
class CompleteLevelNoFallTask : public EventMissionTask
{
public:
    std::optional<std::string> GetProgress() const override { return std::nullopt; }

private:
    void AddEvent(LevelEvents& events) override;
    void RemoveEvent(LevelEvents& events) override;
    void OnBubbleFell(Bubble&) { bubbleFell = true; }
    void OnLevelSettled();

    bool bubbleFell = false;
};

}
