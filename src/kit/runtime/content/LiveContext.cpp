#include "kit/runtime/content/LiveContext.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"

#include <cxxabi.h>

#include <algorithm>
#include <utility>

namespace Zerith
{

namespace
{

auto KeyIs(const std::type_info& key)
{
    return [&key](const auto& argument) { return *argument.key == key; };
}

}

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

    for (auto& [type, index] : indexes)
        index.Forget(leaving.mapped().member.serial);
}

void LiveContext::KillEverything()
{
    const std::vector<Ref<ILiveContexted>> present = GetAll<ILiveContexted>().Snapshot();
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

void LiveContext::Index::Forget(std::uint64_t serial)
{
    const auto entry = std::ranges::lower_bound(entries, serial, {}, SerialOf);
    if (entry != entries.end() && SerialOf(*entry) == serial)
        entries.erase(entry);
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
        std::ranges::sort(index.entries, {}, Index::SerialOf);
    }
    return index;
}

void LiveContext::StoreArgument(Argument argument)
{
    if (!argument.value)
        throw NullReference("value");
    const auto existing = std::ranges::find_if(arguments, KeyIs(*argument.key));
    if (existing == arguments.end())
        arguments.push_back(std::move(argument));
    else
        std::swap(*existing, argument);
}

const LiveContext::Argument* LiveContext::FindArgument(const std::type_info& key) const
{
    const auto found = std::ranges::find_if(arguments, KeyIs(key));
    return found == arguments.end() ? nullptr : &*found;
}

// The Itanium C++ ABI, which the game is built for, describes the direct bases of each class in its type_info, so this
// needs neither an object nor an exception.
bool LiveContext::IsPublicBase(const std::type_info& base, const std::type_info& derived)
{
    if (derived == base)
        return true;
    if (const auto* const single = dynamic_cast<const abi::__si_class_type_info*>(&derived))
        return IsPublicBase(base, *single->__base_type);
    const auto* const multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&derived);
    if (!multiple)
        return false;
    const abi::__base_class_type_info* const bases = multiple->__base_info;
    return std::any_of(bases, bases + multiple->__base_count, [&](const abi::__base_class_type_info& direct) {
        return direct.__is_public_p() && IsPublicBase(base, *direct.__base_type);
    });
}

}
