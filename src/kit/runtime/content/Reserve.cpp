#include "kit/runtime/content/Reserve.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "kit/runtime/content/AssetManager.h"
#include "kit/runtime/routines/DelayedAccess.h"
#include "kit/runtime/routines/GlobalCoroutine.h"

#include <algorithm>
#include <deque>
#include <list>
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

struct State
{
    Ref<SceneObject> root;
    std::list<Ref<ContextedBehaviour>> pool;
    std::deque<Order> prepareOrder;
    bool preparing = false;
};

// Makes instances until there are enough, and then returns true, or until the frame's budget is spent.
bool Fill(Order order, DelayedAccess& frameSkip)
{
    const auto isInstance = [&](const Ref<ContextedBehaviour>& pooled) {
        return order.content->EqualContent(pooled.Get());
    };
    auto missing = order.count - std::ranges::count_if(ProcessWide<State>().pool, isInstance);
    while (missing > 0)
    {
        const auto made = AssetManager::Instantiate(AssetManager::TemplateOf(*order.content), nullptr);
        Put(dynamic_cast<IReserved*>(made.Get()));
        if (--missing > 0 && frameSkip.GetAccess())
            return false;
    }
    return true;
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
    for (const auto& pooled : std::exchange(state.pool, {}))
    {
        if (pooled)
            pooled->object().Destroy();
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
    ProcessWide<State>().pool.emplace_back(content);
}

Ref<ContextedBehaviour> TakeFirst(const std::function<bool(ContextedBehaviour&)>& condition,
                                  const Ref<LiveContext>& context)
{
    auto& pool = ProcessWide<State>().pool;
    const auto found = std::ranges::find_if(pool, [&](const Ref<ContextedBehaviour>& pooled) {
        ContextedBehaviour* const candidate = pooled.Get();
        return candidate && condition(*candidate);
    });
    if (found == pool.end())
        return nullptr;

    const Ref<ContextedBehaviour> taken = *found;
    pool.erase(found);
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
