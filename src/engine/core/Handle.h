#pragma once

#include "engine/core/Ref.h"

namespace Vantra
{

// A Ref to one use of a pooled object: it goes stale when the object returns to the pool.
template <class T>
class Handle
{
public:
    Handle() = default;

    template <class From>
        requires std::convertible_to<const From&, Ref<T>>
    Handle(const From& from) : target(from), generation(target ? target.Get()->generation() : 0)
    {
    }

    explicit operator bool() const { return Get() != nullptr; }

    T* Get() const
    {
        T* const object = target.Get();
        return object && object->generation() == generation ? object : nullptr;
    }

    // Throws NullReference when stale.
    T* operator->() const
    {
        if (T* const object = Get())
            return object;
        throw NullReference("Use of an object that is gone or went back to the pool");
    }

    T& operator*() const { return *operator->(); }

    // The object whatever use it is in now.
    const Ref<T>& ref() const { return target; }

private:
    Ref<T> target;
    std::uint32_t generation = 0;
};

}
