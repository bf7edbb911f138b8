#pragma once

#include "kit/Kit.h"

#include <algorithm>
#include <iterator>
#include <typeinfo>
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
    struct Index;

public:
    // The members that are a T, read as they are walked. A walk meets those present when it begins, unless they have
    // left before it comes to them; one that joins meanwhile, or leaves and joins again, is left to the next walk. It
    // holds its context. Keep it only to walk it again: Snapshot makes a list that stays as it is.
    template <class T, class Condition>
    class LiveMembers
    {
    public:
        class Iterator
        {
        public:
            using value_type = Ref<T>;
            using reference = Ref<T>;
            using difference_type = std::ptrdiff_t;
            using iterator_category = std::input_iterator_tag;

            Iterator() = default;
            Ref<T> operator*() const { return current; }
            Iterator& operator++()
            {
                Advance();
                return *this;
            }
            Iterator operator++(int)
            {
                Iterator was = *this;
                Advance();
                return was;
            }
            bool operator==(const Iterator& other) const { return current == other.current; }

        private:
            friend class LiveMembers;

            explicit Iterator(const LiveMembers* members) : members(members), bound(members->context->lastSerial)
            {
                Advance();
            }
            void Advance();

            const LiveMembers* members = nullptr;
            // The last member that had joined when the walk began.
            std::uint64_t bound = 0;
            // The place of the current member, which the walk checks by its serial in case members have left.
            std::size_t position = 0;
            std::uint64_t serial = 0;
            T* current = nullptr;
        };

        using value_type = Ref<T>;
        using iterator = Iterator;
        using const_iterator = Iterator;

        Iterator begin() const { return Iterator(this); }
        Iterator end() const { return {}; }
        std::vector<Ref<T>> Snapshot() const { return {begin(), end()}; }

    private:
        friend class LiveContext;

        LiveMembers(std::shared_ptr<const LiveContext> context, const Index& index, const ILiveContexted* original,
                    Condition condition)
            : context(std::move(context)), index(&index), original(original), condition(std::move(condition))
        {
        }

        std::shared_ptr<const LiveContext> context;
        const Index* index;
        const ILiveContexted* original;
        Condition condition;
    };

    // For what belongs to no space.
    static Ref<LiveContext> globalContext();

    // Each argument is kept under its own class, the class of the object rather than of the pointer, and of arguments
    // of one class the first is kept.
    template <class... Arguments>
    explicit LiveContext(std::shared_ptr<Arguments>... initial)
    {
        (KeepFirstOfItsClass(std::move(initial)), ...);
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
        Object* const object = ObjectOf(value.get());
        StoreArgument({&typeid(A), std::move(value), object});
    }

    // The argument under the key A. With `inherits`, the first under A or a base of A, even where A itself stands
    // later; that throws std::bad_cast when its value is not an A.
    template <class A>
    std::shared_ptr<A> GetArgument(bool inherits = false) const
    {
        if (!inherits)
        {
            const Argument* const exact = FindArgument(typeid(A));
            return exact ? std::static_pointer_cast<A>(exact->value) : nullptr;
        }
        for (const Argument& argument : arguments)
        {
            if (*argument.key == typeid(A))
                return std::static_pointer_cast<A>(argument.value);
            if (!IsPublicBase(*argument.key, typeid(A)))
                continue;
            if constexpr (std::is_polymorphic_v<A>)
            {
                if (A* const value = As<A>(argument.object))
                    return {argument.value, value};
            }
            throw std::bad_cast();
        }
        return nullptr;
    }

    // Under whatever keys it is stored.
    template <class A>
    void RemoveArgument(const A* value)
    {
        const Object* const object = ObjectOf(value);
        std::erase_if(arguments, [&](const Argument& argument) {
            return value && (argument.value.get() == value || (object && argument.object == object));
        });
    }

    // The queries go through the live members that are a T (a base class or an interface will do), in the order in
    // which they joined. `condition` takes a T&. With an `original`, only members of equal content count. They visit no
    // member of another type, and allocate nothing once the first query for the type has made its index; a list is
    // made only by a Snapshot of GetAll.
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

    // Members may join and leave while it is walked, and a condition is asked as the walk comes to each member.
    template <class T, std::predicate<T&> Condition = Any>
    LiveMembers<T, Condition> GetAll(Condition condition = {}, const ILiveContexted* original = nullptr) const
    {
        return {Share(this), IndexOf<T>(), original, std::move(condition)};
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
        const std::type_info* key;
        // At the part of the value that is of the key's class.
        std::shared_ptr<void> value;
        // The whole value, when it is an Object: it is found by that under a key of another class.
        Object* object;
    };

    template <class A>
    static auto* ObjectOf(A* value)
    {
        using Whole = std::conditional_t<std::is_const_v<A>, const Object, Object>;
        if constexpr (std::derived_from<std::remove_const_t<A>, Object>)
            return static_cast<Whole*>(value);
        else if constexpr (std::is_polymorphic_v<A>)
            return As<Whole>(value);
        else
            return static_cast<Whole*>(nullptr);
    }

    template <class A>
    void KeepFirstOfItsClass(std::shared_ptr<A> value)
    {
        if (!value)
            throw NullReference("value");
        if constexpr (std::is_polymorphic_v<A>)
        {
            const std::type_info& own = typeid(*value);
            if (!FindArgument(own))
                arguments.push_back({&own, {value, dynamic_cast<void*>(value.get())}, ObjectOf(value.get())});
        }
        else if (!FindArgument(typeid(A)))
            arguments.push_back({&typeid(A), std::move(value), nullptr});
    }

    static bool IsPublicBase(const std::type_info& base, const std::type_info& derived);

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

        static std::uint64_t SerialOf(const Entry& entry) { return entry.member.serial; }

        void Offer(const Member& member);
        void Forget(std::uint64_t serial);
        // The place that follows the entry of that serial, which was at `place` when last seen.
        std::size_t After(std::size_t place, std::uint64_t serial) const
        {
            if (place < entries.size() && SerialOf(entries[place]) == serial)
                return place + 1;
            return std::ranges::upper_bound(entries, serial, {}, SerialOf) - entries.begin();
        }

        Cast cast;
        std::vector<Entry> entries;
    };

    struct Membership
    {
        Member member;
        std::shared_ptr<Object> owned;
    };

    template <class T>
    const Index& IndexOf() const
    {
        static const std::size_t slot = NextTypeSlot();
        return IndexAt(slot, [](ILiveContexted* item) -> void* { return As<T>(item); });
    }

    static bool Counts(const Member& member, const ILiveContexted* original)
    {
        return member.object->IsAlive() && (!original || original->EqualContent(member.item));
    }

    template <class T, class Visitor>
    T* Search(const ILiveContexted* original, Visitor&& stopsAt) const
    {
        const Index& index = IndexOf<T>();
        // Indexed, so that a condition that changes the members cannot break the walk.
        for (std::size_t i = 0; i < index.entries.size(); ++i)
        {
            const auto [member, typed] = index.entries[i];
            if (Counts(member, original) && stopsAt(*static_cast<T*>(typed)))
                return static_cast<T*>(typed);
        }
        return nullptr;
    }

    static std::size_t NextTypeSlot();
    const Index& IndexAt(std::size_t slot, Index::Cast cast) const;
    void StoreArgument(Argument argument);
    const Argument* FindArgument(const std::type_info& key) const;

    std::unordered_map<const ILiveContexted*, Membership> members;
    std::uint64_t lastSerial = 0;
    mutable std::unordered_map<std::size_t, Index> indexes;
    std::vector<Argument> arguments;
};

template <class T, class Condition>
void LiveContext::LiveMembers<T, Condition>::Iterator::Advance()
{
    const Index& index = *members->index;
    for (std::size_t i = index.After(position, serial); i < index.entries.size();)
    {
        const auto [member, typed] = index.entries[i];
        if (member.serial > bound)
            break;
        if (Counts(member, members->original) && members->condition(*static_cast<T*>(typed)))
        {
            position = i;
            serial = member.serial;
            current = static_cast<T*>(typed);
            return;
        }
        // The condition may have changed the members.
        i = index.After(i, member.serial);
    }
    current = nullptr;
}

}
