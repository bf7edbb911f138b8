#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Vantra
{

namespace CastDetail
{

inline constexpr std::ptrdiff_t noTarget = PTRDIFF_MIN;

// What dynamic_cast gives depends only on the vtable that the object's pointer to it names: the vtable holds the
// distance to the whole object, its type, and where its virtual bases lie. Each class under construction or destruction
// has a vtable of its own for that, so a part that is being built is never taken for a complete object. This keeps,
// for each vtable, how far the target lies from the pointer asked about, in an open-addressed table.
class Offsets
{
public:
    template <class Find>
    std::ptrdiff_t Of(const void* vtable, Find find)
    {
        for (std::size_t index = Hash(vtable);; ++index)
        {
            Slot& slot = slots[index & (slots.size() - 1)];
            if (slot.vtable == vtable)
                return slot.offset;
            if (!slot.vtable)
            {
                slot = {vtable, find()};
                const std::ptrdiff_t offset = slot.offset;
                if (++used * 2 > slots.size())
                    Grow();
                return offset;
            }
        }
    }

private:
    struct Slot
    {
        const void* vtable = nullptr;
        std::ptrdiff_t offset = 0;
    };

    static std::size_t Hash(const void* vtable)
    {
        constexpr std::size_t spread = 0x9E3779B97F4A7C15;
        return reinterpret_cast<std::uintptr_t>(vtable) * spread >> 40;
    }

    void Grow()
    {
        std::vector<Slot> old(slots.size() * 2);
        old.swap(slots);
        for (const Slot& slot : old)
        {
            for (std::size_t index = Hash(slot.vtable); slot.vtable; ++index)
            {
                if (Slot& free = slots[index & (slots.size() - 1)]; !free.vtable)
                {
                    free = slot;
                    break;
                }
            }
        }
    }

    static constexpr std::size_t initialSize = 64;
    std::vector<Slot> slots = std::vector<Slot>(initialSize);
    std::size_t used = 0;
};

// A polymorphic object begins with its vtable pointer, in the ABI that the game is built for.
template <class From>
const void* VtableOf(From* object)
{
    const void* vtable = nullptr;
    std::memcpy(&vtable, static_cast<const void*>(object), sizeof vtable);
    return vtable;
}

}

// As dynamic_cast<To*>, for the paths that run every frame. dynamic_cast walks the type's bases and compares their
// names each time; this does so once for each vtable, per thread, and then only moves the pointer. It is right wherever
// dynamic_cast is, in constructors and destructors too; the dev build checks every answer against dynamic_cast.
template <class To, class From>
To* As(From* object)
{
    static_assert(std::is_polymorphic_v<From>);
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    if (!object)
        return nullptr;
    thread_local CastDetail::Offsets offsets;
    const std::ptrdiff_t offset = offsets.Of(CastDetail::VtableOf(object), [object] {
        To* const target = dynamic_cast<To*>(object);
        return target ? reinterpret_cast<const char*>(target) - reinterpret_cast<const char*>(object)
                      : CastDetail::noTarget;
    });
    To* const target =
        offset == CastDetail::noTarget ? nullptr : reinterpret_cast<To*>(reinterpret_cast<Byte*>(object) + offset);
#ifndef NDEBUG
    if (target != dynamic_cast<To*>(object))
        throw std::logic_error(std::string("A cast to ") + typeid(To).name() + " kept a wrong answer for a " +
                               typeid(*object).name());
#endif
    return target;
}

// As dynamic_cast<To&>: a mix-up of types throws std::bad_cast.
template <class To, class From>
To& As(From& object)
{
    To* const target = As<To>(&object);
    if (!target)
        throw std::bad_cast();
    return *target;
}

}
