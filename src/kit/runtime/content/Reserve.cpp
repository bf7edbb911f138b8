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
using Shelf = std::list<Pooled>;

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
        missing -= std::ranges::count_if(shelf, isInstance);
    if (missing <= 0)
        return true;

    const std::uint64_t older = state.lastSerial;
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
        for (auto pooled = shelf.begin(); pooled != shelf.end() && pooled->serial <= older;)
        {
            const auto next = std::next(pooled);
            if (isInstance(*pooled))
            {
                pooled->serial = ++state.lastSerial;
                shelf.splice(shelf.end(), shelf, pooled);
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
        for (const Pooled& pooled : shelf)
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
    state.pool[object.name].push_back({content, ++state.lastSerial});
}

Ref<ContextedBehaviour> TakeFirst(const std::function<bool(ContextedBehaviour&)>& condition,
                                  const Ref<LiveContext>& context, std::optional<std::string_view> name)
{
    auto& pool = ProcessWide<State>().pool;
    const auto isMatch = [&](const Pooled& pooled) { return pooled.content && condition(*pooled.content.Get()); };

    Shelf* home = nullptr;
    Shelf::iterator oldest;
    for (auto [entry, end] = name ? pool.equal_range(*name) : std::pair(pool.begin(), pool.end()); entry != end;
         ++entry)
    {
        Shelf& shelf = entry->second;
        const auto found = std::ranges::find_if(shelf, isMatch);
        if (found != shelf.end() && (!home || found->serial < oldest->serial))
        {
            home = &shelf;
            oldest = found;
        }
    }
    if (!home)
        return nullptr;

    const Ref<ContextedBehaviour> taken = oldest->content;
    home->erase(oldest);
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

}
