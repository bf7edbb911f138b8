/*
 * Translates local names into clips and drives the object's Animation with them. Lookups go
 * through ClipOf, which also answers null until OnConstructed has set the player, so calls before
 * that do nothing. Operations that take several frames run as coroutines and keep their own copy
 * of the name.
 */
#include "kit/ui/behaviours/ContentAnimator.h"

#include "engine/animation/Animation.h"
#include "engine/core/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Waits.h"

#include <utility>

namespace Zerith
{

void ContentAnimator::Play(std::string_view name)
{
    if (const AnimationClip* clip = ClipOf(name))
        PlayFrom(*clip, 0);
}

Coroutine ContentAnimator::PlayAndWait(std::string_view name)
{
    const AnimationClip* clip = ClipOf(name);
    // The flag is cleared only when the name is "NextLevel" and has a clip; other calls leave it
    // alone.
    if (!clip || (name == "NextLevel" && std::exchange(isFirstNextLevel, false)))
        return nullptr;

    PlayFrom(*clip, 0);
    // The handle lets the wait end when the player is gone, rather than hold up its caller.
    return WaitUntil(
        [playing = Handle<Animation>(player), clip] { return !playing || !playing->IsPlaying(clip->name()); });
}

void ContentAnimator::Stop(std::string_view name)
{
    if (const AnimationClip* clip = ClipOf(name))
        player->Stop(clip->name());
}

void ContentAnimator::Complete(std::string name)
{
    if (HasClip(name))
        StartCoroutine(Completing(std::move(name)));
}

void ContentAnimator::CompleteAndPlay(std::string name)
{
    if (HasClip(name))
        StartCoroutine(PlayingNext(std::move(name)));
}

bool ContentAnimator::IsPlaying(std::string_view name) const
{
    const AnimationClip* clip = ClipOf(name);
    return clip && player->IsPlaying(clip->name());
}

bool ContentAnimator::IsPlaying() const
{
    return player && player->IsPlaying();
}

void ContentAnimator::Rewind(std::string_view name)
{
    if (const AnimationClip* clip = ClipOf(name))
        Pose(*clip, 0);
}

void ContentAnimator::RewindEnd(std::string_view name)
{
    if (const AnimationClip* clip = ClipOf(name))
        Pose(*clip, clip->length());
}

void ContentAnimator::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("clips", clips);
    fields("ignoreTimeScale", ignoreTimeScale);
}

bool ContentAnimator::Perform(std::string_view action, const std::string& argument)
{
    if (action != "Play")
        return BaseBehaviour::Perform(action, argument);
    Play(argument);
    return true;
}

void ContentAnimator::OnConstructed()
{
    player = object().GetOrAdd<Animation>();
    // Only ever switches the setting on, so an Animation that already ignores the time scale keeps
    // doing so.
    player->ignoreTimeScale |= ignoreTimeScale;
    for (const auto& [name, clip] : clips)
        player->AddClip(clip);
}

const AnimationClip* ContentAnimator::ClipOf(std::string_view name) const
{
    const auto found = clips.find(name);
    return player && found != clips.end() ? found->second.get() : nullptr;
}

void ContentAnimator::PlayFrom(const AnimationClip& clip, float time)
{
    // Setting the time makes a clip that is already running start over.
    if (AnimationState* state = player->State(clip.name()))
        state->time = time;
    player->Play(clip.name());
}

void ContentAnimator::Pose(const AnimationClip& clip, float time)
{
    // Stopped first, or a running clip could overwrite the sampled pose.
    player->Stop();
    clip.Sample(object(), time);
}

Coroutine ContentAnimator::Completing(std::string name)
{
    // A loop this close behind its start counts as having come round.
    constexpr float cycleStartSeconds = 0.1f;

    const AnimationClip& clip = *ClipOf(name);
    // With a clip of 1 s, a time of 2.95 s repeats to 0.95 and waits; 3.05 s repeats to 0.05 and
    // goes on. The window must not be shorter than a frame, or a frame could step over it.
    while (Repeat(player->State(clip.name())->time, clip.length()) > cycleStartSeconds)
        co_yield nextFrame;
    player->Rewind(clip.name());
    co_yield nextFrame;
    Stop(name);
}

Coroutine ContentAnimator::PlayingNext(std::string name)
{
    // Waits for any clip, this one included, so a looping clip holds the next one back until it is
    // stopped.
    while (IsPlaying())
        co_yield nextFrame;
    Play(name);
}

}
