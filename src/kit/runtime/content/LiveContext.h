#pragma once

#include "kit/Kit.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Zerith
{

class LiveContext;

// What can be a member of a context. It must be a shared-owned Object too.
class ILiveContexted
{
public:
    virtual ~ILiveContexted() = default;

    // Runs when it joins a context: `context` is set, but it is not a member yet.
    virtual void Initialize() = 0;
    virtual void Kill() = 0;
    // Whether the two are one object, or were made from one original, or one from the other.
    virtual bool EqualContent(const ILiveContexted* other) const = 0;

    // The context it joined last. That stays usable, if empty, after the member or its whole space has died.
    Ref<LiveContext> context;

private:
    friend class LiveContext;

    std::shared_ptr<LiveContext> heldContext;
};

// The registry of one world: it owns the members, which find each other by type, and arguments keyed by type.
// Make it with std::make_shared. A context and its members hold each other until they are removed.
class LiveContext : public Object
{
    struct Any
    {
        bool operator()(const auto&) const { return true; }
    };

public:
    // For what belongs to no space.
    static Ref<LiveContext> globalContext();

    // Of arguments of one type the first is kept.
    template <class... Arguments>
    explicit LiveContext(std::shared_ptr<Arguments>... initial)
    {
        ((GetArgument<Arguments>() ? void() : SetArgument(initial)), ...);
    }

    // False, and nothing happens, when it is a member already.
    bool Add(const Ref<ILiveContexted>& item, bool initialize = true);
    void Remove(const ILiveContexted* item);
    bool Contains(const ILiveContexted* item) const { return members.contains(item); }
    // Kills the present members in order. A failure is logged, and the others are still killed.
    void KillEverything();
    // Lets go of the members and the arguments without a word to them.
    void Clear();

    // Stores the value under the key A, which may be a base of its type.
    template <class A>
    void SetArgument(std::shared_ptr<A> value)
    {
        Object* object = nullptr;
        if constexpr (std::derived_from<A, Object>)
            object = value.get();
        StoreArgument({typeid(A), std::move(value), object});
    }

    // The argument under the key A. With `inherits`, failing that, an Object under another key that is an A.
    template <class A>
    std::shared_ptr<A> GetArgument([[maybe_unused]] bool inherits = false) const
    {
        if (const Argument* exact = FindArgument(typeid(A)))
            return std::static_pointer_cast<A>(exact->value);
        if constexpr (std::is_polymorphic_v<A>)
        {
            for (std::size_t i = 0; inherits && i < arguments.size(); ++i)
            {
                if (A* const value = As<A>(arguments[i].object))
                    return {arguments[i].value, value};
            }
        }
        return nullptr;
    }

    // Under whatever keys it is stored.
    template <class A>
    void RemoveArgument(const A* value)
    {
        if constexpr (std::derived_from<A, Object>)
            std::erase_if(arguments, [value](const Argument& argument) { return value && argument.object == value; });
        std::erase_if(arguments, [value](const Argument& argument) { return argument.value.get() == value; });
    }

    // The queries go through the live members that are a T (a base class or an interface will do), in the order in
    // which they joined. `condition` takes a T&. With an `original`, only members of equal content count. They visit no
    // member of another type, and only GetAll allocates.
    template <class T, std::predicate<T&> Condition = Any>
    Ref<T> Get(Condition condition = {}, const ILiveContexted* original = nullptr) const
    {
        return Search<T>(original, condition);
    }

    template <class T, std::predicate<T&> Condition = Any>
    bool Contains(Condition condition = {}, const ILiveContexted* original = nullptr) const
    {
        return Search<T>(original, condition) != nullptr;
    }

    template <class T, std::predicate<T&> Condition = Any>
    int Count(Condition condition = {}, const ILiveContexted* original = nullptr) const
    {
        int count = 0;
        Search<T>(original, [&](T& member) {
            count += condition(member) ? 1 : 0;
            return false;
        });
        return count;
    }

    // `action` must not add or remove members.
    template <class T, std::invocable<T&> Action>
    void ForEach(Action action) const
    {
        Search<T>(nullptr, [&](T& member) {
            action(member);
            return false;
        });
    }

    // A snapshot: members may be added and killed while it is walked.
    template <class T, std::predicate<T&> Condition = Any>
    std::vector<Ref<T>> GetAll(Condition condition = {}, const ILiveContexted* original = nullptr) const
    {
        std::vector<Ref<T>> found;
        Search<T>(original, [&](T& member) {
            if (condition(member))
                found.emplace_back(&member);
            return false;
        });
        return found;
    }

    template <class T>
    bool SetupItem(Ref<T>& item) const
    {
        return SetupItem(Any(), item);
    }

    template <class T, std::predicate<T&> Condition>
    bool SetupItem(Condition condition, Ref<T>& item) const
    {
        item = Get<T>(condition);
        return static_cast<bool>(item);
    }

private:
    struct Argument
    {
        std::type_index key;
        std::shared_ptr<void> value;
        Object* object;
    };

    struct Member
    {
        // Rises with each member that joins.
        std::uint64_t serial;
        Object* object;
        ILiveContexted* item;
    };

    // The members of one type in order. It is made by the first query for the type, and kept up from then on.
    struct Index
    {
        using Cast = void* (*)(ILiveContexted*);
        struct Entry
        {
            Member member;
            void* typed;
        };

        void Offer(const Member& member);

        Cast cast;
        std::vector<Entry> entries;
    };

    struct Membership
    {
        Member member;
        std::shared_ptr<Object> owned;
    };

    template <class T, class Visitor>
    T* Search(const ILiveContexted* original, Visitor&& stopsAt) const
    {
        static const std::size_t slot = NextTypeSlot();
        const Index& index = IndexAt(slot, [](ILiveContexted* item) -> void* { return As<T>(item); });
        // Indexed, so that a condition that changes the members cannot break the walk.
        for (std::size_t i = 0; i < index.entries.size(); ++i)
        {
            const auto [member, typed] = index.entries[i];
            if (member.object->IsAlive() && (!original || original->EqualContent(member.item)) &&
                stopsAt(*static_cast<T*>(typed)))
                return static_cast<T*>(typed);
        }
        return nullptr;
    }

    static std::size_t NextTypeSlot();
    const Index& IndexAt(std::size_t slot, Index::Cast cast) const;
    void StoreArgument(Argument argument);
    const Argument* FindArgument(std::type_index key) const;

    std::unordered_map<const ILiveContexted*, Membership> members;
    std::uint64_t lastSerial = 0;
    mutable std::unordered_map<std::size_t, Index> indexes;
    std::vector<Argument> arguments;
};

}
