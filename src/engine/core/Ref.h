#pragma once

#include "engine/core/Cast.h"
#include "engine/core/Object.h"

#include <concepts>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Vantra
{

class NullReference : public std::runtime_error
{
public:
    explicit NullReference(const std::string& what = "Use of an object that is missing or was destroyed")
        : std::runtime_error(what)
    {
    }
};

// A weak reference to an Object, or to an interface that an Object implements. It tests false once its target is
// dead. `->` still reaches a dead target that has not been freed, and throws NullReference when there is nothing.
// T may be incomplete where a Ref<T> is only declared.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    // The target must already be shared-owned: no object can refer to itself from its constructor.
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : pointer(target)
    {
        if (!target)
            return;
        if constexpr (std::is_base_of_v<Object, U>)
            object = target;
        else
        {
            object = Vantra::As<const Object>(target);
            if (!object)
                throw std::bad_cast();
        }
        owner = object->shared_from_this();
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& target) : Ref(target.get())
    {
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Lock())
    {
    }

    explicit operator bool() const { return !owner.expired() && object->IsAlive(); }

    // The target while it is alive, else null. Good until the frame ends; never keep it across a yield.
    T* Get() const { return *this ? pointer : nullptr; }

    // The target, dead or alive, unless it has been freed.
    std::shared_ptr<T> Lock() const
    {
        auto strong = owner.lock();
        return strong ? std::shared_ptr<T>(std::move(strong), pointer) : nullptr;
    }

    // Holds the target for the length of the call, so a method may drop its object's last owner.
    std::shared_ptr<T> operator->() const
    {
        auto strong = Lock();
        if (!strong)
            throw NullReference();
        return strong;
    }

    T& operator*() const { return *operator->(); }

    // Empty when the target is dead or is not a U.
    template <class U>
    Ref<U> As() const
    {
        return Vantra::As<U>(Get());
    }

    // Identity, whether the targets are alive or not. A reference to a freed object equals an empty one.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return Identity() == other.Identity();
    }
    bool operator==(const T* other) const { return (owner.expired() ? nullptr : pointer) == other; }
    template <class U>
    bool operator==(const std::shared_ptr<U>& other) const
    {
        return *this == other.get();
    }

private:
    template <class>
    friend class Ref;

    const Object* Identity() const { return owner.expired() ? nullptr : object; }

    std::weak_ptr<const Object> owner;
    const Object* object = nullptr;
    T* pointer = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(std::shared_ptr<T>) -> Ref<T>;

}
