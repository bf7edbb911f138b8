#include "kit/runtime/content/Reserve.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/runtime/routines/DelayedAccess.h"
#include "kit/runtime/routines/GlobalCoroutine.h"

#include <algorithm>
#include <deque>
#include <list>
#include <map>
#include <utility>

namespace Zerith::Reserve
{

namespace
{

constexpr float prepareBudgetSeconds = 1.f / 30.f;
// A trim keeps what the busiest of this many periods needed, so that a rare crowd is not kept for ever, nor an
// ordinary one made anew each time.
constexpr std::size_t trimmedPeriods = 8;

struct Order
{
    Ref<ContextedBehaviour> content;
    int count;
};

struct Pooled
{
    Ref<ContextedBehaviour> content;
    // The place in the pool's order: it rises with each object that comes in, and again for one that a preparation
    // puts behind what it has made.
    std::uint64_t serial;
};

// The objects of one name, in the pool's order.
struct Shelf
{
    std::list<Pooled> items;
    // The fewest that waited here at once since the last trim.
    std::size_t leastWaiting = 0;
    // How many were out at once in each of the last periods between trims, the latest last.
    std::deque<std::size_t> needs;
    // How many preparations asked for, which a trim leaves.
    std::size_t prepared = 0;
};

struct State
{
    Ref<SceneObject> root;
    // By name: a tall stage leaves thousands of bodies here, and the search for an effect must not go through them.
    std::map<std::string, Shelf, std::less<>> pool;
    std::uint64_t lastSerial = 0;
    std::deque<Order> prepareOrder;
    bool preparing = false;
};

// Makes instances until there are enough, and then returns true, or until the frame's budget is spent. Those made
// now are taken before the instances of the same template that waited in the pool already.
bool Fill(Order order, DelayedAccess& frameSkip)
{
    auto& state = ProcessWide<State>();
    const auto isInstance = [&](const Pooled& pooled) { return order.content->EqualContent(pooled.content.Get()); };
    std::ptrdiff_t missing = order.count;
    for (const auto& [name, shelf] : state.pool)
        missing -= std::ranges::count_if(shelf.items, isInstance);
    if (missing <= 0)
        return true;

    const std::uint64_t older = state.lastSerial;
    auto& prepared = state.pool[order.content->object().name].prepared;
    prepared = std::max(prepared, static_cast<std::size_t>(order.count));
    bool enough = false;
    while (!enough)
    {
        const auto made = AssetManager::Instantiate(AssetManager::TemplateOf(*order.content), nullptr);
        Put(dynamic_cast<IReserved*>(made.Get()));
        enough = --missing == 0;
        if (!enough && frameSkip.GetAccess())
            break;
    }
    for (auto& [name, shelf] : state.pool)
    {
        auto& items = shelf.items;
        for (auto pooled = items.begin(); pooled != items.end() && pooled->serial <= older;)
        {
            const auto next = std::next(pooled);
            if (isInstance(*pooled))
            {
                pooled->serial = ++state.lastSerial;
                items.splice(items.end(), items, pooled);
            }
            pooled = next;
        }
    }
    return enough;
}

Coroutine PrepareLogic()
{
    auto& state = ProcessWide<State>();
    DelayedAccess frameSkip(prepareBudgetSeconds);
    while (!state.prepareOrder.empty())
    {
        // A request that cannot be met is logged and dropped.
        bool finished = true;
        Guarded([&] { finished = Fill(state.prepareOrder.front(), frameSkip); });
        if (finished)
            state.prepareOrder.pop_front();
        else
            co_yield nextFrame;
    }
    state.preparing = false;
}

}

Ref<SceneObject> Root()
{
    auto& state = ProcessWide<State>();
    if (state.root)
        return state.root;

    state.root = SceneObject::Create("Reserved");
    for (const auto& [name, shelf] : std::exchange(state.pool, {}))
    {
        for (const Pooled& pooled : shelf.items)
        {
            if (pooled.content)
                pooled.content->object().Destroy();
        }
    }
    return state.root;
}

void Put(IReserved* reserved)
{
    auto* const content = dynamic_cast<ContextedBehaviour*>(reserved);
    if (!content)
        throw std::invalid_argument("Only ContextedBehaviour items can be reserved");

    const auto root = Root();
    SceneObject& object = content->object();
    if (object.parent() == root)
        return;

    reserved->Rollout();
    object.SetActive(false);
    // Either of the two may have killed it again.
    if (object.parent() == root)
        return;
    object.SetParent(root, Keep::LocalPose);
    object.transform().ResetLocal();
    object.Recycle();
    auto& state = ProcessWide<State>();
    state.pool[object.name].items.push_back({content, ++state.lastSerial});
}

Ref<ContextedBehaviour> TakeFirst(const std::function<bool(ContextedBehaviour&)>& condition,
                                  const Ref<LiveContext>& context, std::optional<std::string_view> name)
{
    auto& pool = ProcessWide<State>().pool;
    const auto isMatch = [&](const Pooled& pooled) { return pooled.content && condition(*pooled.content.Get()); };

    Shelf* home = nullptr;
    std::list<Pooled>::iterator oldest;
    for (auto [entry, end] = name ? pool.equal_range(*name) : std::pair(pool.begin(), pool.end()); entry != end;
         ++entry)
    {
        Shelf& shelf = entry->second;
        const auto found = std::ranges::find_if(shelf.items, isMatch);
        if (found != shelf.items.end() && (!home || found->serial < oldest->serial))
        {
            home = &shelf;
            oldest = found;
        }
    }
    if (!home)
        return nullptr;

    const Ref<ContextedBehaviour> taken = oldest->content;
    home->items.erase(oldest);
    home->leastWaiting = std::min(home->leastWaiting, home->items.size());
    SceneObject& object = taken->object();
    object.Recycle();
    object.SetParent(nullptr, Keep::LocalPose);
    object.SetActive(true);
    if (context)
        context->Add(taken);
    return taken;
}

void Prepare(const Ref<ContextedBehaviour>& content, int count)
{
    if (count <= 0 || !content.As<IReserved>())
        return;

    auto& state = ProcessWide<State>();
    const auto existing = std::ranges::find(state.prepareOrder, content, &Order::content);
    if (existing == state.prepareOrder.end())
        state.prepareOrder.push_back({content, count});
    else
        existing->count = std::max(existing->count, count);

    if (!std::exchange(state.preparing, true))
        GlobalCoroutine::Run(PrepareLogic());
}

void Trim()
{
    for (auto& [name, shelf] : ProcessWide<State>().pool)
    {
        auto& items = shelf.items;
        // All came back, so all but those that waited throughout were out at one time.
        shelf.needs.push_back(items.size() - std::min(shelf.leastWaiting, items.size()));
        if (shelf.needs.size() > trimmedPeriods)
            shelf.needs.pop_front();
        const std::size_t kept = std::max(std::ranges::max(shelf.needs), shelf.prepared);
        // The longest waiting go first: those of a kind that was not asked for at all come before the rest.
        for (std::size_t surplus = items.size() - std::min(kept, items.size()); surplus > 0; --surplus)
        {
            if (items.front().content)
                items.front().content->object().Destroy();
            items.pop_front();
        }
        shelf.leastWaiting = items.size();
    }
}

}
