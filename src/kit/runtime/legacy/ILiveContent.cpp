/*
 * Keeps the registry of live copies: Add initializes a copy and lists it, Kill unlists it and
 * destroys its object.
 */
#include "kit/runtime/legacy/ILiveContent.h"

#include "engine/core/ProcessWide.h"

namespace Zerith::GameCore
{

void ILiveContent::Add(const Ref<ILiveContent>& clone)
{
    clone->Initialize();
    all().push_back(clone);
}

void ILiveContent::KillEverything()
{
    // Walks a snapshot, because each Kill erases from the registry.
    for (const auto& live : std::vector(all()))
    {
        if (live)
            live->Kill();
    }
    all().clear();
}

void ILiveContent::Kill()
{
    // Unlisted first, so OnKill no longer finds it through GetAll.
    std::erase(all(), this);
    OnKill();
    object().Destroy();
}

bool ILiveContent::EqualContent(const ILiveContent* content) const
{
    return content && content->Source() == Source();
}

std::vector<Ref<ILiveContent>>& ILiveContent::all()
{
    return ProcessWide<std::vector<Ref<ILiveContent>>>();
}

}
