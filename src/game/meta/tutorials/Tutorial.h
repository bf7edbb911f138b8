#pragma once

#include "engine/core/Coroutine.h"
#include "game/Game.h"
#include "kit/serialization/ISerializable.h"

#include <string>
#include <vector>

namespace Zerith
{
template <class S>
class Storage;
}

namespace Hexpop
{

enum class TutorialTrigger
{
    OpenPage,
    // The field has come into view, or a lift has ended.
    CameraMoved,
    // The first stage is not built yet.
    StartingSession
};

// A lesson that runs on top of a session, until the player has seen it once. One plays at a time.
class Tutorial : public Object, public ISerializable
{
public:
    // The catalogue, in the order in which tutorials are offered.
    static Storage<Tutorial>& storage();

    // Plays the unseen tutorials of this trigger that can begin, one after another. It does nothing while one is
    // playing or the hints are off.
    static void Event(TutorialTrigger trigger) { Offer(trigger, {}); }

    static bool IsPlaying();

    // Whether the player has seen it.
    bool IsComplete() const;
    void MarkAsComplete() const;

    virtual TutorialTrigger GetTrigger() const = 0;

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    std::string ID;

protected:
    // False when this is not the moment. A tutorial that begins without a routine counts as seen at once.
    virtual bool Start(Coroutine& logic) = 0;

    // The routine is over, whether it finished, failed, or was stopped with its session.
    virtual void OnEnd() {}

private:
    using Chain = std::vector<const Tutorial*>;

    // `played` keeps a tutorial that ends unseen from being chained again without end.
    static void Offer(TutorialTrigger trigger, Chain played);
    Coroutine Playing(Chain played);
};

}
