/*
 * Offers tutorials for a trigger and plays them one at a time. Offer starts the first suitable one
 * and stores its routine in a process-wide slot, by which IsPlaying knows that one is running.
 * Playing waits on that routine, empties the slot, calls OnEnd and then Offer again.
 */
#include "game/meta/tutorials/Tutorial.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "game/meta/tutorials/TutorialSettings.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/serialization/Storage.h"

namespace Hexpop
{

namespace
{

struct TutorialCatalogue
{
    Storage<Tutorial> storage{"Tutorials.zs"};
};

// Empty while no tutorial is playing.
Coroutine& tutorialLogic()
{
    struct Dispatcher
    {
        Coroutine logic;
    };
    return ProcessWide<Dispatcher>().logic;
}

}

Storage<Tutorial>& Tutorial::storage()
{
    return ProcessWide<TutorialCatalogue>().storage;
}

bool Tutorial::IsPlaying()
{
    return static_cast<bool>(tutorialLogic());
}

bool Tutorial::IsComplete() const
{
    return TutorialSettings::Current().IsSawTutorial(ID);
}

void Tutorial::MarkAsComplete() const
{
    TutorialSettings::Current().SawTutorial(ID);
}

void Tutorial::Serialize(Writer& writer) const
{
    writer.Write("ID", ID);
}

void Tutorial::Deserialize(const Reader& reader)
{
    reader.Read("ID", ID);
}

void Tutorial::Offer(TutorialTrigger trigger, Chain played)
{
    if (IsPlaying() || !TutorialSettings::Current().hintsEnabled())
        return;

    for (const auto& tutorial : storage().items())
    {
        if (tutorial->GetTrigger() != trigger || tutorial->IsComplete() || Contains(played, tutorial.get()))
            continue;

        Coroutine logic;
        if (!tutorial->Start(logic))
            continue;

        tutorialLogic() = logic;
        // A tutorial without a routine is marked at once, and neither OnEnd nor a further offer
        // follows.
        if (logic)
            GlobalCoroutine::Run(tutorial->Playing(std::move(played)));
        else
            tutorial->MarkAsComplete();
        return;
    }
}

Coroutine Tutorial::Playing(Chain played)
{
    co_yield tutorialLogic();
    // The slot must be emptied before the Offer below, which returns at once while IsPlaying is
    // true.
    tutorialLogic() = nullptr;
    Guarded([this] { OnEnd(); });

    played.push_back(this);
    Offer(GetTrigger(), std::move(played));
}

}
