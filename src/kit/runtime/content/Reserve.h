#pragma once

#include "kit/runtime/content/ContextedBehaviour.h"

#include <functional>
#include <optional>

// The pool of killed content objects. Going in and coming out both make every Handle to the object stale.
namespace Zerith::Reserve
{

// The object under which the pooled ones hang. When it has been destroyed, the pool starts anew.
Ref<SceneObject> Root();

// Throws unless it is a ContextedBehaviour. Harmless twice.
void Put(IReserved* reserved);

// The match that has waited longest, now active at the top level of the scene, and a member of `context` if there is
// one. With a `name`, no object of another name is looked at.
Ref<ContextedBehaviour> TakeFirst(const std::function<bool(ContextedBehaviour&)>& condition,
                                  const Ref<LiveContext>& context, std::optional<std::string_view> name = std::nullopt);

template <class L, std::predicate<L&> Condition>
Ref<L> Take(Condition condition, const Ref<LiveContext>& context = nullptr)
{
    const auto matches = [&](ContextedBehaviour& pooled) {
        L* const typed = dynamic_cast<L*>(&pooled);
        return typed && condition(*typed);
    };
    return TakeFirst(matches, context).template As<L>();
}

template <class L>
Ref<L> Take(const Ref<L>& reference, const Ref<LiveContext>& context = nullptr)
{
    return Take<L>([&](const L& pooled) { return pooled.EqualContent(reference.Get()); }, context);
}

template <class L>
Ref<L> Take(std::string_view name, const Ref<LiveContext>& context = nullptr)
{
    const auto matches = [](ContextedBehaviour& pooled) { return dynamic_cast<L*>(&pooled) != nullptr; };
    return TakeFirst(matches, context, name).template As<L>();
}

// Ends a period of use, such as a stage: lets go of what the busiest of the last few periods did not need at once,
// the longest waiting first, but keeps what preparations asked for. Objects once needed by a crowd that does not come
// again are then not kept for ever.
void Trim();

// Fills the pool, over the next frames, until it holds `count` instances of this template.
void Prepare(const Ref<ContextedBehaviour>& content, int count);

}
