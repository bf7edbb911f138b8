#pragma once

#include "engine/animation/Track.h"

namespace Vantra
{

// Keyed motion for an object and those below it, with timed events. Written in content/clips.
class AnimationClip
{
public:
    // Goes to the first component of the animated object that performs the action.
    struct TimedEvent
    {
        float time = 0;
        std::string action;
        std::string argument;

        void Describe(Fields& fields);
    };

    // Null, and logged once, when there is no such clip.
    static std::shared_ptr<const AnimationClip> Find(const std::string& name);
    // Adds a map of clips by name to those of the content folder. Throws ContentError.
    static void Add(const DataNode& clips);

    explicit AnimationClip(const DataNode& node);

    const std::string& name() const { return _name; }
    float length() const { return _length; }
    bool loops() const { return _loops; }
    const std::vector<TimedEvent>& events() const { return _events; }
    const std::vector<Track>& tracks() const { return _tracks; }

    // Poses `root`, active or not. A track that finds nothing to move is logged once.
    void Sample(SceneObject& root, float time) const;

private:
    std::string _name;
    float _length = 0;
    bool _loops = false;
    std::vector<Track> _tracks;
    std::vector<TimedEvent> _events;
};

}
