#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace Vantra
{

// Where an Animation is in one of its clips. All of it may be written; the next pass takes it from there.
struct AnimationState
{
    std::shared_ptr<const AnimationClip> clip;
    bool enabled = false;
    // In seconds. It keeps growing while a clip loops.
    float time = 0;
    float speed = 1;

    float length() const { return clip->length(); }
};

// Plays clips on its object, one at a time. A finished or stopped clip leaves its last pose.
// Deactivating the object stops it.
class Animation : public Component
{
public:
    // The default clip.
    std::shared_ptr<const AnimationClip> clip;
    // Starts the default clip whenever the component is enabled.
    bool playAutomatically = false;
    // Keeps real-time speed whatever the time scale, 0 included.
    bool ignoreTimeScale = false;

    void AddClip(std::shared_ptr<const AnimationClip> added);
    // Null for a name that is not among the clips. Good until the next AddClip.
    AnimationState* State(std::string_view name);

    // Stops the others; a clip that is already playing goes on from where it is. False for an unknown name.
    bool Play(std::string_view name);
    bool Play();
    // Stopping also rewinds.
    void Stop(std::string_view name);
    void Stop();
    void Rewind(std::string_view name);
    // Applies the pose of the enabled clip now, on an inactive object too.
    void Sample();

    // Never while the object is inactive.
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;

    void Describe(Fields& fields) override;

    // Advances every playing clip. The frame loop calls it.
    static void AdvanceAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Enlist();
    void Advance();
    void FireEvents(const AnimationClip& playing, float from, float to);

    std::vector<std::shared_ptr<const AnimationClip>> clips;
    std::vector<AnimationState> states;
    // How far the events of the playing clip have fired; below 0 when it has only just begun.
    float eventTime = -1;
    bool listed = false;
};

}
