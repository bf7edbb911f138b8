#pragma once

#include "engine/scene/NameMap.h"
#include "kit/runtime/content/BaseBehaviour.h"

namespace Vantra
{
class Animation;
class AnimationClip;
}

namespace Zerith
{

// Plays an object's clips by the names that the code knows them by. A name without a clip makes every operation do
// nothing. The object needs no Animation of its own: one is added.
class ContentAnimator : public BaseBehaviour
{
public:
    // While set, the next PlayAndWait("NextLevel") plays nothing and clears it.
    static inline bool isFirstNextLevel = true;

    NameMap<std::shared_ptr<const AnimationClip>> clips;
    bool ignoreTimeScale = false;

    // Null when the name has no clip.
    const AnimationClip* ClipOf(std::string_view name) const;
    bool HasClip(std::string_view name) const { return ClipOf(name) != nullptr; }

    // From the beginning.
    void Play(std::string_view name);
    // Plays at once. The result waits for as long as the clip plays, and is empty when it does not.
    Coroutine PlayAndWait(std::string_view name);
    void Stop(std::string_view name);
    // Lets a looping clip finish its cycle, then stops it.
    void Complete(std::string name);
    // Plays the clip once no other is playing.
    void CompleteAndPlay(std::string name);

    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;

    // Stop everything, and show the clip's first or last frame.
    void Rewind(std::string_view name);
    void RewindEnd(std::string_view name);

    void Describe(Fields& fields) override;
    // "Play", with the clip's name.
    bool Perform(std::string_view action, const std::string& argument) override;

protected:
    void OnConstructed() override;

private:
    void PlayFrom(const AnimationClip& clip, float time);
    void Pose(const AnimationClip& clip, float time);
    Coroutine Completing(std::string name);
    Coroutine PlayingNext(std::string name);

    Ref<Animation> player;
};

}
