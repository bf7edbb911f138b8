/*
 * Keeps the process-wide list of spaces and drives each one from creation to its end. Create wires
 * a space up, starts its Updating routine and offers it to the waiting catchers; Show adds the
 * stepping of Creation and then enables it. From then on Updating calls Update in each frame while
 * the space is enabled. Destroy may be called from inside that very update, so it only kills the
 * members and sets `_destroyed`, and Updating does the final clearing in a later step.
 */
#include "kit/runtime/spaces/Space.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/scene/SceneObject.h"
#include "kit/runtime/content/RefreshList.h"
#include "kit/runtime/content/Reserve.h"
#include "kit/runtime/jobs/SelfUpdateJob.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/runtime/spaces/SpaceLinkerJob.h"
#include "kit/runtime/spaces/VisibilitySpecifiedJob.h"
#include "kit/serialization/Reader.h"
#include "kit/serialization/Writer.h"
#include "kit/ui/UIRefresh.h"
#include "kit/utilities/random/ZRandom.h"

#include <utility>

namespace Zerith
{

namespace
{

// Shared by the whole process. `all` holds the spaces until Destroy takes them out, and `created`
// only rises, so the number in a root's name is not used twice.
struct Spaces
{
    std::vector<std::shared_ptr<Space>> all;
    std::vector<std::function<bool(Space&)>> catchers;
    int created = 0;
};

const SpaceType& Checked(const SpaceType* spaceType)
{
    if (!spaceType)
        throw std::invalid_argument("Wrong Space type");
    return *spaceType;
}

Ref<Space> FindSpace(const SpaceType& spaceType)
{
    // The first match in the order of creation wins; null when there is none.
    const auto& all = Space::all();
    const auto found = std::ranges::find_if(all, [&](const auto& space) { return spaceType.isInstance(*space); });
    return found == all.end() ? nullptr : *found;
}

void OfferToCatchers(Space& space)
{
    // A filter may ask for another space, so the list is taken away while it is walked.
    auto& catchers = ProcessWide<Spaces>().catchers;
    auto offered = std::exchange(catchers, {});
    std::erase_if(offered, [&](const auto& filter) {
        // Stays true when the filter throws, so a failing filter is dropped and not offered
        // another space.
        bool taken = true;
        Guarded([&] { taken = filter(space); });
        return taken;
    });
    // The filters that declined go in front of those added during the walk, which keeps the order
    // of registration.
    catchers.insert(catchers.begin(), offered.begin(), offered.end());
}

}

Space::~Space() = default;

const std::vector<std::shared_ptr<Space>>& Space::all()
{
    return ProcessWide<Spaces>().all;
}

Ref<Space> Space::Create(const SpaceType* spaceType, std::shared_ptr<LiveContext> context)
{
    const std::shared_ptr<Space> space = Checked(spaceType).make(context);
    if (!space)
        throw std::logic_error("Space creation is failed");

    auto& spaces = ProcessWide<Spaces>();
    const Space& made = *space;
    // The context comes before RegisterJobs, which hands it to the jobs.
    space->SetContext(context ? std::move(context) : std::make_shared<LiveContext>());
    space->_random = std::make_shared<ZRandom>();
    space->jobs = space->RegisterJobs();
    space->root = SceneObject::Create(fmt::format("ROOT: {0} ({1})", TypeName(typeid(made)), ++spaces.created));
    spaces.all.push_back(space);
    // The space is still disabled, so this routine does not call Update until SetEnabled(true).
    GlobalCoroutine::Run(space->Updating());

    space->Initialize();
    for (ICatchJob* const job : space->GetJobs<ICatchJob>())
        job->CatchInSpace(*space);
    JoinRefreshList(*space);
    OfferToCatchers(*space);
    return space;
}

void Space::Show(const SpaceType* spaceType)
{
    GlobalCoroutine::Run(Showing(spaceType));
}

Coroutine Space::Showing(const SpaceType* spaceType)
{
    if (const auto existing = FindSpace(Checked(spaceType)))
    {
        if (existing->IsActual())
        {
            existing->SetEnabled(true);
            co_return;
        }
        existing->Destroy();
    }

    const auto space = Create(spaceType).Lock();
    // Initialize, a catch job or a catcher may have destroyed the space within Create.
    if (space->_destroyed)
        co_return;

    // Stepped by hand rather than yielded, so that Destroy can end it.
    const auto creation = std::make_shared<Routine>(space->Creation(), CoroutineOptions::Default);
    space->creation = creation;
    creation->Start();
    // Start has already taken a step in this frame, so a frame passes before the next one. Even a
    // Creation that ends in its first step delays the enabling by a frame.
    do
        co_yield nextFrame;
    while (creation->MoveNext());

    if (space->_destroyed)
        co_return;
    if (auto* const listener = dynamic_cast<IUIRefresh*>(space.get()))
        listener->Refresh();
    space->SetEnabled(true);
}

void Space::Hide(const SpaceType* spaceType)
{
    if (const auto space = FindSpace(Checked(spaceType)))
        space->SetEnabled(false);
}

void Space::CatchSpace(std::function<bool(Space&)> filter)
{
    // Walks a copy, as the filter may create or destroy spaces and so change the list. The filter
    // is kept only if no present space was taken.
    if (filter && std::ranges::none_of(std::vector(all()), [&](const auto& space) { return filter(*space); }))
        ProcessWide<Spaces>().catchers.push_back(std::move(filter));
}

void Space::SetContext(std::shared_ptr<LiveContext> value)
{
    if (value == _context)
        return;
    // The old context must no longer lead to this space: GameEntity::Kill looks the space up by
    // this argument.
    if (_context)
        _context->RemoveArgument(this);
    _context = std::move(value);
    if (_context)
        _context->SetArgument<Space>(Share(this));
}

void Space::SetEnabled(bool value)
{
    // Once destroyed, a space can be neither enabled nor disabled.
    if (_destroyed || std::exchange(_enabled, value) == value)
        return;
    if (value)
        OnEnable();
    else
        OnDisable();
}

void Space::AddItem(const Ref<GameEntity>& entity)
{
    const auto item = entity.operator->();
    if (!IsAlive() || !item->IsAlive() || !_context->Add(item))
        return;

    // Each of these may kill the entity.
    item->space = this;
    if (item->IsAlive())
        item->OnAddToSpace(*this);
    if (item->IsAlive())
        onAddItem(*item);
    // The entity is enabled even when the space is not. Its updates wait all the same, because
    // Updating skips a disabled space.
    if (item->IsAlive())
        item->SetEnabled(true);
}

void Space::RemoveItem(const Ref<GameEntity>& entity)
{
    const auto item = entity.operator->();
    if (item->space != this || !item->IsAlive())
        return;
    // Unlike Kill this leaves the entity alive, without a space. The hooks run while the space and
    // the context still know it.
    item->SetEnabled(false);
    item->OnRemoveFromSpace(*this);
    _context->Remove(item.get());
    item->space = nullptr;
}

void Space::CatchLater(const Object* owner, std::function<bool(GameEntity&)> catcher)
{
    // The handler has to remove itself, but its token exists only once Add has returned, so both
    // sides share this slot.
    const auto token = std::make_shared<EventToken>();
    *token = onAddItem.Add(owner ? owner : this, [this, token, catcher = std::move(catcher)](GameEntity& entity) {
        // An outer round of the event may still hold the handler after it has come off.
        if (*token != EventToken::None && catcher(entity))
            onAddItem.Remove(std::exchange(*token, EventToken::None));
    });
}

void Space::Destroy()
{
    if (std::exchange(_destroyed, true))
        return;

    // Dropping the space from `all` below may release its last owner while this method still runs.
    const auto self = Share(this);
    LeaveRefreshList(*this);
    coroutine.Close();
    if (creation)
        creation->Abort();

    _context->KillEverything();
    // Takes out what is still listed after the killing; a failure with one entity does not keep
    // the others in.
    for (const auto& entity : _context->GetAll<GameEntity>())
        Guarded([&] { RemoveItem(entity); });

    std::erase(ProcessWide<Spaces>().all, self);
    if (root)
        root->Destroy();
    MarkDead();
}

Coroutine Space::Updating()
{
    while (!_destroyed)
    {
        // An update that throws is cut short for this frame, but the loop goes on with the next.
        if (_enabled)
            Guarded([this] { Update(); });
        co_yield nextFrame;
    }

    // By now nothing of the pass in which the space was destroyed is on the stack. Killing once more takes the effects
    // that dying entities left behind.
    onAddItem.Clear();
    _context->KillEverything();
    _context->Clear();
    Reserve::Trim();
    Engine::ReturnFreeMemory();
}

void Space::Update()
{
    coroutine.Update();
    for (const auto& job : jobs)
    {
        // Asked before each job, since a routine or an earlier job may have destroyed the space.
        if (!_destroyed)
            job->Do();
    }
    if (!_destroyed)
        OnUpdate();
}

Coroutine Space::Creation()
{
    co_yield Complete();
}

JobList Space::RegisterJobs()
{
    JobList made({std::make_shared<SelfUpdateJob>(), std::make_shared<VisibilitySpecifiedJob>(),
                  std::make_shared<SpaceLinkerJob>()});
    for (const auto& job : made)
        job->context = _context;
    return made;
}

void Space::OnEnable()
{
    _enabled = true;
    if (root)
        root->SetActive(true);
    // Emptied before the walk, so hooks that disable the space again can fill it anew. Entities
    // that have died or moved elsewhere in the meantime are passed over.
    for (const auto& entity : std::exchange(enabledCache, {}))
    {
        if (entity && entity->space == this)
            entity->SetEnabled(true);
    }
}

void Space::OnDisable()
{
    _enabled = false;
    if (root)
        root->SetActive(false);
    // Remembers only those enabled now. If one of three entities was already off, two are stored,
    // and the third stays off when the space is enabled again.
    enabledCache = _context->GetAll<GameEntity>(std::mem_fn(&GameEntity::enabled)).Snapshot();
    // Walks a copy, because a hook that enables the space again would empty the cache under the
    // loop.
    for (const auto& entity : std::vector(enabledCache))
    {
        if (entity)
            entity->SetEnabled(false);
    }
}

void Space::Serialize(Writer& writer) const
{
    std::vector<std::shared_ptr<ISerializable>> objects;
    for (const auto& member : _context->GetAll<ISerializable>())
        objects.push_back(member.Lock());
    writer.Write("objects", objects);
}

void Space::Deserialize(const Reader& reader)
{
    std::vector<std::shared_ptr<ISerializable>> objects;
    reader.Read("objects", objects);
    // Adds to the present members without removing them. Entities go through AddItem for their
    // hooks, other members just join the context, and a null object fails both casts and is
    // skipped.
    for (const auto& object : objects)
    {
        if (auto* const entity = dynamic_cast<GameEntity*>(object.get()))
            AddItem(entity);
        else if (auto* const member = dynamic_cast<ILiveContexted*>(object.get()))
            _context->Add(member);
    }
}

}
