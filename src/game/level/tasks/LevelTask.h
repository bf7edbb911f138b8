#pragma once

#include "game/level/content/BubbleLevelContent.h"

namespace Hexpop
{

// The root of a task's counter in the HUD.
class TaskBody : public ContextedBehaviour
{
};

// A small goal within a level. Reaching it cuts the stage loose from whatever holds it. It starts when a clone is added
// to the space, and leaves when it is reached or the level is complete.
class LevelTask : public BubbleLevelContent
{
public:
    // The HUD's slot for the counter.
    static constexpr const char* effectorTag = "TaskEffector";

    std::type_index GetContentBaseType() const override { return typeid(LevelTask); }

    // The goal is reached. Only the first call counts.
    void Complete() override;
    // Slides the counter out and then kills the task, which counts on until it has left the space: what pops or falls
    // as the level completes still counts.
    void Hide();

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    // The name of the counter's template.
    std::string counterName;

protected:
    // Sets the goal and starts counting.
    virtual void OnCounterCreated(TaskBody& taskBody) = 0;

    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;

private:
    void ShowCounter();
    void ReleaseGlue();
    void StopListening();
    Coroutine Hiding();

    Ref<ContentAnimator> effector;
    Ref<TaskBody> counterBody;
    bool completed = false;
    bool leaving = false;
};

}
