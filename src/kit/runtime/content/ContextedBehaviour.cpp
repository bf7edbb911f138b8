/*
 * Kill takes a component out of its context, runs OnKill, then pools or destroys the object;
 * OnDestroy leaves the context and refresh list again, for objects destroyed by another route.
 */
#include "kit/runtime/content/ContextedBehaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "kit/runtime/content/RefreshList.h"
#include "kit/runtime/content/Reserve.h"

namespace Zerith
{

void ContextedBehaviour::InitializeOnLoad()
{
    for (const auto& behaviour : Scene::FindAll<ContextedBehaviour>(Inactive::Include))
    {
        if (behaviour && !behaviour->_isInitialized)
            Guarded([&] { behaviour->Initialize(); });
    }
}

void ContextedBehaviour::Initialize()
{
    _isInitialized = true;
    JoinRefreshList(*this);
}

void ContextedBehaviour::Kill()
{
    // Keeps the component alive through the call, since Remove drops the context's shared
    // ownership.
    const auto self = Share(this);
    if (context)
        context->Remove(this);
    OnKill();
    // OnKill may have destroyed it already.
    if (!IsAlive())
        return;

    if (auto* const reserved = dynamic_cast<IReserved*>(this))
        Reserve::Put(reserved);
    else
    {
        LeaveRefreshList(*this);
        object().Destroy();
    }
}

bool ContextedBehaviour::EqualContent(const ILiveContexted* other) const
{
    const auto* const content = dynamic_cast<const ContextedBehaviour*>(other);
    if (!content || !content->IsAlive() || !IsAlive())
        return false;
    if (content == this)
        return true;
    // Two that both have an original match only if it is the same one; otherwise one must be the
    // other's template.
    if (content->original && original)
        return content->original == original;
    return content->original == &object() || original == &content->object();
}

void ContextedBehaviour::OnDestroy()
{
    LeaveRefreshList(*this);
    if (context)
        context->Remove(this);
}

}
