/*
 * Plays clips by keeping a time for each one in an AnimationState and moving the enabled one
 * forward every frame. Play finds or creates the state, enables it and enlists the animation in a
 * process-wide list. AdvanceAll walks that list, and Advance poses the object and fires the events
 * that were passed. Animations that no longer play are then struck off, and `listed` must mirror
 * membership for Enlist to work.
 */
#include "engine/animation/Animation.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Time.h"
#include "engine/scene/AuthoredEvent.h"

#include <algorithm>

namespace Vantra
{

namespace
{

// Only these are visited in a frame: a stage holds thousands of animations at rest.
struct Playing
{
    std::vector<Ref<Animation>> animations;
};

}

void Animation::AddClip(std::shared_ptr<const AnimationClip> added)
{
    if (added && std::ranges::find(clips, added) == clips.end())
        clips.push_back(std::move(added));
}

AnimationState* Animation::State(std::string_view name)
{
    const auto isNamed = [name](const auto& candidate) { return candidate && candidate->name() == name; };
    if (const auto state = std::ranges::find_if(states, isNamed, &AnimationState::clip); state != states.end())
        return &*state;

    // The default clip can be assigned without AddClip, so it is added here before the search;
    // AddClip ignores null and duplicates.
    AddClip(clip);
    const auto known = std::ranges::find_if(clips, isNamed);
    if (known == clips.end())
        return nullptr;
    // Room for all at once, so that a state handed out earlier stays where it is.
    states.reserve(clips.size());
    return &states.emplace_back(AnimationState{.clip = *known});
}

bool Animation::Play(std::string_view name)
{
    AnimationState* const state = State(name);
    if (!state)
        return false;
    if (!state->enabled || state->time == 0)
    {
        // Stop sets every time to 0, so the time is kept aside: a position written before Play is
        // where the clip begins.
        const float startTime = state->time;
        Stop();
        state->enabled = true;
        state->time = startTime;
    }
    Enlist();
    return true;
}

bool Animation::Play()
{
    return clip && Play(clip->name());
}

void Animation::Stop(std::string_view name)
{
    if (const AnimationState* state = State(name); state && state->enabled)
        Stop();
}

void Animation::Stop()
{
    for (AnimationState& state : states)
    {
        state.enabled = false;
        state.time = 0;
    }
    // Below 0, so that an event at time 0 still counts as passed in the first Advance.
    eventTime = -1;
}

void Animation::Rewind(std::string_view name)
{
    if (AnimationState* state = State(name))
        state->time = 0;
}

void Animation::Sample()
{
    if (const auto state = std::ranges::find_if(states, &AnimationState::enabled); state != states.end())
        state->clip->Sample(object(), state->time);
}

bool Animation::IsPlaying(std::string_view name) const
{
    const auto plays = [name](const AnimationState& state) { return state.enabled && state.clip->name() == name; };
    return IsActiveAndEnabled() && std::ranges::any_of(states, plays);
}

bool Animation::IsPlaying() const
{
    return IsActiveAndEnabled() && std::ranges::any_of(states, &AnimationState::enabled);
}

void Animation::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("clip", clip);
    fields("clips", clips);
    fields("playAutomatically", playAutomatically);
    fields("ignoreTimeScale", ignoreTimeScale);
}

void Animation::AdvanceAll()
{
    // Events may start other animations, which then get their first pose in this same pass.
    auto& playing = ProcessWide<Playing>().animations;
    // Goes by index and asks for the size each time, because an event that starts an animation
    // appends to this list and may move its elements.
    for (std::size_t i = 0; i < playing.size(); ++i)
    {
        if (Animation* animation = playing[i].Get(); animation && animation->IsActiveAndEnabled())
            Guarded([&] { animation->Advance(); });
    }
    std::erase_if(playing, [](const Ref<Animation>& animation) {
        // A stopped animation loses its mark along with its place, so that a later Play can enlist
        // it again.
        if (animation)
            animation->listed = animation->IsPlaying();
        return !animation || !animation->listed;
    });
}

void Animation::OnEnable()
{
    // A state that is already enabled takes precedence over the default clip.
    if (IsPlaying())
        Enlist();
    else if (playAutomatically)
        Play();
}

void Animation::OnDisable()
{
    Stop();
}

void Animation::Enlist()
{
    // Being listed twice would advance the animation twice in a frame.
    if (!std::exchange(listed, true))
        ProcessWide<Playing>().animations.emplace_back(this);
}

void Animation::Advance()
{
    const auto state = std::ranges::find_if(states, &AnimationState::enabled);
    if (state == states.end())
        return;

    // Holds the clip itself, since an event's action may change `states` and leave the iterator
    // dangling.
    const auto playing = state->clip;
    const float seconds = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float now = state->time += seconds * state->speed;
    const float before = std::exchange(eventTime, now);
    playing->Sample(object(), now);
    // A negative speed ends the clip below 0. Stopping comes before the events, so that an event
    // which calls Play again is not undone.
    if (!playing->loops() && (now >= playing->length() || now < 0))
        Stop();
    FireEvents(*playing, before, now);
}

void Animation::FireEvents(const AnimationClip& playing, float from, float to)
{
    for (const auto& event : playing.events())
    {
        // Finds the latest occurrence of the event up to `to`. With a length of 2 and an event at
        // 0.5, moving from 2.4 to 2.6 gives cycle 1 and moment 2.5, which fires. A negative cycle
        // means that the event has not yet come round for the first time.
        const float cycles = playing.loops() ? std::floor((to - event.time) / playing.length()) : 0;
        const float moment = event.time + cycles * playing.length();
        if (cycles >= 0 && moment > from && moment <= to)
            AuthoredCall{&object(), event.action, event.argument}.Invoke();
    }
}

}
