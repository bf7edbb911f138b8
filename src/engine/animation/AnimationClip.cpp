/*
 * Loads named clips from YAML into a process-wide library and poses objects from them. The library
 * reads the content folder when it is constructed, and Add puts further maps into the same table.
 * Each clip works out its length from its tracks and events, and Sample then applies every track
 * to its target below the root.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/platform/Folders.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <unordered_map>

namespace Vantra
{

namespace
{

struct Library
{
    Library()
    {
        for (const auto& path : Files::List(Folders::Content() / "clips", ".yaml"))
            Guarded([&] { Add(DataNode::ParseFile(path)); });
    }

    void Add(const DataNode& map)
    {
        for (const DataNode& node : map.Entries())
        {
            // An existing clip is kept when the name is taken, and the newcomer fails.
            if (!clips.try_emplace(node.key(), std::make_shared<AnimationClip>(node)).second)
                node.Fail("is already the name of another clip");
        }
    }

    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> clips;
};

}

void AnimationClip::TimedEvent::Describe(Fields& fields)
{
    fields("time", time);
    fields("action", action);
    fields("argument", argument);
}

std::shared_ptr<const AnimationClip> AnimationClip::Find(const std::string& name)
{
    const auto& clips = ProcessWide<Library>().clips;
    if (const auto found = clips.find(name); found != clips.end())
        return found->second;
    Log::ErrorOnce(fmt::format("The clip '{}' is missing", name));
    return nullptr;
}

void AnimationClip::Add(const DataNode& clips)
{
    ProcessWide<Library>().Add(clips);
}

AnimationClip::AnimationClip(const DataNode& node) : _name(node.key())
{
    node.AllowOnly({"length", "loop", "tracks", "events"});
    if (const DataNode* list = node.Find("tracks"))
    {
        // The clip lasts at least until its latest key.
        for (const DataNode& track : list->Items())
            _length = std::max(_length, _tracks.emplace_back(track).endTime());
    }
    if (const DataNode* list = node.Find("events"))
        FieldCodec<std::vector<TimedEvent>>::Load(_events, *list, nullptr);
    for (const TimedEvent& event : _events)
        _length = std::max(_length, event.time);

    // A written length replaces the derived one, even when shorter: with the last key at 1.2 and
    // an event at 1.5 the length is 1.5, but `length: 1` makes it 1.
    if (const DataNode* length = node.Find("length"))
        _length = length->AsFloat();
    if (const DataNode* loop = node.Find("loop"))
        _loops = loop->AsBool();
    // Wrapping the time and counting an event's cycles both need a length above 0.
    if (_loops && _length <= 0)
        node.Fail("loops but has no length");
}

void AnimationClip::Sample(SceneObject& root, float time) const
{
    // The caller's time keeps growing over the loops, so it is brought back into one cycle.
    if (_loops)
        time = Repeat(time, _length);
    for (const Track& track : _tracks)
    {
        const auto target = root.Find(track.target());
        // A track that fails does not keep the others from being applied.
        if (!target || !track.Apply(*target, time))
            Log::ErrorOnce(fmt::format("The clip '{}' cannot animate '{}' of '{}'", _name, track.target(), root.name));
    }
}

}
