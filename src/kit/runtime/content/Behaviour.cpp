/*
 * Ties a behaviour's life to a shared context, the refresh list and the job system. Awake
 * registers it, runs OnCreate and then joins the other two; Leave takes it out of all three.
 * `_registered` keeps it from being added twice and `killed` from leaving twice, so the ways in
 * and out may overlap.
 */
#include "kit/runtime/content/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/scene/Scene.h"
#include "kit/runtime/content/RefreshList.h"
#include "kit/runtime/jobs/JobSystem.h"
#include "kit/runtime/jobs/SelfUpdateJob.h"

#include <utility>

namespace Zerith
{

void Behaviour::ContextTag::Describe(Fields& fields)
{
    fields("ID", ID);
    fields("registerOnLaunch", registerOnLaunch);
}

void Behaviour::InitializeOnLoad()
{
    auto flagged = Scene::FindAll<Behaviour>(Inactive::Include);
    std::erase_if(flagged, [](const Ref<Behaviour>& behaviour) {
        return !behaviour->contextTag.registerOnLaunch || behaviour->_registered;
    });

    // All are added before any is initialised, so one behaviour's Initialize can find the others
    // in the context.
    for (const auto& behaviour : flagged)
    {
        behaviour->_registered = true;
        behaviourContext().Add(behaviour, false);
    }
    for (const auto& behaviour : flagged)
    {
        // An earlier Initialize may have destroyed this one, so its handle is tested again.
        if (behaviour)
            Guarded([&] { behaviour->Initialize(); });
    }
}

LiveContext& Behaviour::behaviourContext()
{
    struct Registry
    {
        std::shared_ptr<LiveContext> context = std::make_shared<LiveContext>();
    };
    return *ProcessWide<Registry>().context;
}

void Behaviour::Register()
{
    if (!std::exchange(_registered, true))
        behaviourContext().Add(this);
}

void Behaviour::Kill()
{
    // Cleans up at once; if OnDestroy is called again later, `killed` makes it return.
    OnDestroy();
    Destroy();
}

void Behaviour::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("contextTag", contextTag);
}

void Behaviour::Awake()
{
    Register();
    OnCreate();
    // OnCreate may kill the behaviour. Joining after Leave has run would put it back on the lists.
    if (killed)
        return;
    if (dynamic_cast<ISelfUpdate*>(this))
        JobSystem::Subscribe<SelfUpdateJob>(*this);
    JoinRefreshList(*this);
}

void Behaviour::OnDestroy()
{
    if (killed)
        return;
    OnKill();
    // An override need not call its base.
    Leave();
}

void Behaviour::OnKill()
{
    Leave();
}

void Behaviour::Leave()
{
    if (std::exchange(killed, true))
        return;
    LeaveRefreshList(*this);
    JobSystem::Unsubscribe(*this);
    behaviourContext().Remove(this);
}

}
