#include "kit/runtime/content/LiveContext.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"

#include <algorithm>
#include <utility>

namespace Zerith
{

Ref<LiveContext> LiveContext::globalContext()
{
    struct Global
    {
        std::shared_ptr<LiveContext> context = std::make_shared<LiveContext>();
    };
    return ProcessWide<Global>().context;
}

bool LiveContext::Add(const Ref<ILiveContexted>& item, bool initialize)
{
    const std::shared_ptr<ILiveContexted> joining = item.operator->();
    if (Contains(joining.get()))
        return false;

    joining->context = this;
    joining->heldContext = Share(this);
    if (initialize)
        joining->Initialize();

    // Initialize may have killed it, or added it.
    auto object = std::dynamic_pointer_cast<Object>(joining);
    if (!object->IsAlive() || Contains(joining.get()))
        return true;

    const Member member{++lastSerial, object.get(), joining.get()};
    members.emplace(member.item, Membership{member, std::move(object)});
    for (auto& [type, index] : indexes)
        index.Offer(member);
    return true;
}

void LiveContext::Remove(const ILiveContexted* item)
{
    const auto leaving = members.extract(item);
    if (!leaving)
        return;

    const auto serial = leaving.mapped().member.serial;
    const auto serialOf = [](const Index::Entry& entry) { return entry.member.serial; };
    for (auto& [type, index] : indexes)
    {
        const auto entry = std::ranges::lower_bound(index.entries, serial, {}, serialOf);
        if (entry != index.entries.end() && serialOf(*entry) == serial)
            index.entries.erase(entry);
    }
}

void LiveContext::KillEverything()
{
    const std::vector<Ref<ILiveContexted>> present = GetAll<ILiveContexted>();
    for (const Ref<ILiveContexted>& member : present)
    {
        // One that has left meanwhile, such as a body gone back to the pool, may belong to somebody else by now.
        if (Contains(member.Get()))
            Guarded([&] { member->Kill(); });
    }
}

void LiveContext::Clear()
{
    // A context outlives its space for as long as one of its former members lives, in the pool for instance, so its
    // indexes give back their memory too. A walk under way sees them empty.
    for (auto& [type, index] : indexes)
        index.entries = std::vector<Index::Entry>();
    const auto formerMembers = std::exchange(members, {});
    const auto formerArguments = std::exchange(arguments, {});
}

void LiveContext::Index::Offer(const Member& member)
{
    if (void* const typed = cast(member.item))
        entries.push_back({member, typed});
}

std::size_t LiveContext::NextTypeSlot()
{
    static std::size_t slots = 0;
    return slots++;
}

const LiveContext::Index& LiveContext::IndexAt(std::size_t slot, Index::Cast cast) const
{
    const auto [position, isNew] = indexes.try_emplace(slot, Index{cast});
    Index& index = position->second;
    if (isNew)
    {
        for (const auto& [item, membership] : members)
            index.Offer(membership.member);
        std::ranges::sort(index.entries, {}, [](const Index::Entry& entry) { return entry.member.serial; });
    }
    return index;
}

void LiveContext::StoreArgument(Argument argument)
{
    if (!argument.value)
        throw NullReference("value");
    const auto existing = std::ranges::find(arguments, argument.key, &Argument::key);
    if (existing == arguments.end())
        arguments.push_back(std::move(argument));
    else
        std::swap(*existing, argument);
}

const LiveContext::Argument* LiveContext::FindArgument(std::type_index key) const
{
    const auto found = std::ranges::find(arguments, key, &Argument::key);
    return found == arguments.end() ? nullptr : &*found;
}

}
