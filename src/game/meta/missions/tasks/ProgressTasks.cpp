/*
 * Follows score, shots and levels through the session's events. Tasks that need two events
 * subscribe to both in AddEvent and drop both in RemoveEvent, keeping a small state in between,
 * such as the current level or whether a bubble fell. That state is judged and moved on when a
 * level is completed or the next one is built.
 */
#include "game/meta/missions/tasks/ProgressTasks.h"

#include "game/field/bubbles/Bubble.h"
#include "game/level/tasks/LevelTask.h"

#include <utility>

namespace Hexpop
{

std::string ReachScoreLimitedTask::FormatDescription(const std::string& text) const
{
    return FormatReplace(EventMissionTask::FormatDescription(text), "level", level);
}

void ReachScoreLimitedTask::Serialize(Writer& writer) const
{
    EventMissionTask::Serialize(writer);
    writer.Write("level", level);
}

void ReachScoreLimitedTask::Deserialize(const Reader& reader)
{
    EventMissionTask::Deserialize(reader);
    reader.Read("level", level);
}

void ReachScoreLimitedTask::AddEvent(LevelEvents& events)
{
    currentLevel = 1;
    events.onAddScore.Add(this, &ReachScoreLimitedTask::OnAddScore);
    events.onBuildNextLevel.Add(this, &ReachScoreLimitedTask::OnLevelComplete);
}

void ReachScoreLimitedTask::RemoveEvent(LevelEvents& events)
{
    events.onAddScore.Remove(this);
    events.onBuildNextLevel.Remove(this);
}

// With `level` at 2, the first call makes currentLevel 2 and the task goes on. The second makes it
// 3 and the task stops, unless it is complete.
void ReachScoreLimitedTask::OnLevelComplete()
{
    // A task that is stopped no longer stores its completion.
    if (++currentLevel > level && !IsComplete())
        Stop();
}

void ReachLevelTask::AddEvent(LevelEvents& events)
{
    // The first level is never announced by a build event, so it is counted here. A count of 3 is
    // then reached with the second build.
    counter = 1;
    SingleEventTask::AddEvent(events);
}

bool CompleteLevelByTaskTask::TaskFilter(const LevelTask& task) const
{
    return task.ID == wantedID;
}

void CompleteLevelByShootTask::AddEvent(LevelEvents& events)
{
    events.onShoot.Add(this, &CompleteLevelByShootTask::OnShoot);
    events.onLevelComplete.Add(this, &CompleteLevelByShootTask::OnLevelComplete);
}

void CompleteLevelByShootTask::RemoveEvent(LevelEvents& events)
{
    events.onShoot.Remove(this);
    events.onLevelComplete.Remove(this);
}

void CompleteLevelByShootTask::OnLevelComplete()
{
    // Takes the shots of this level and starts the next from 0 in one step. With a count of 5,
    // five shots complete the task and six do not.
    if (std::exchange(counter, 0) <= count)
        MarkAsComplete();
    Save();
}

// A level is complete before its last bubbles have landed, so it is judged when the next one is built.
void CompleteLevelNoFallTask::AddEvent(LevelEvents& events)
{
    bubbleFell = false;
    events.onBubbleFell.Add(this, &CompleteLevelNoFallTask::OnBubbleFell);
    events.onBuildNextLevel.Add(this, &CompleteLevelNoFallTask::OnLevelSettled);
}

void CompleteLevelNoFallTask::RemoveEvent(LevelEvents& events)
{
    events.onBubbleFell.Remove(this);
    events.onBuildNextLevel.Remove(this);
}

void CompleteLevelNoFallTask::OnLevelSettled()
{
    // Reading the flag also clears it, so a fall spoils only the level it is charged to.
    if (!std::exchange(bubbleFell, false))
        Advance();
}

}
