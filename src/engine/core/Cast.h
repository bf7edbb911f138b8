#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Vantra
{

namespace CastDetail
{

inline constexpr std::ptrdiff_t noTarget = PTRDIFF_MIN;

// What dynamic_cast to one type gives depends only on the object's most-derived type and on the base it is asked
// through: this keeps where the target lies for each such kind of object, in an open-addressed table.
class Offsets
{
public:
    template <class Find>
    std::ptrdiff_t Of(const std::type_info* type, std::ptrdiff_t base, Find find)
    {
        for (std::size_t index = Hash(type, base);; ++index)
        {
            Slot& slot = slots[index & (slots.size() - 1)];
            if (slot.type == type && slot.base == base)
                return slot.offset;
            if (!slot.type)
            {
                slot = {type, base, find()};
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
        const std::type_info* type = nullptr;
        std::ptrdiff_t base = 0;
        std::ptrdiff_t offset = 0;
    };

    static std::size_t Hash(const std::type_info* type, std::ptrdiff_t base)
    {
        constexpr std::size_t spread = 0x9E3779B97F4A7C15;
        return (reinterpret_cast<std::uintptr_t>(type) ^ static_cast<std::size_t>(base)) * spread >> 40;
    }

    void Grow()
    {
        std::vector<Slot> old(slots.size() * 2);
        old.swap(slots);
        for (const Slot& slot : old)
        {
            for (std::size_t index = Hash(slot.type, slot.base); slot.type; ++index)
            {
                if (Slot& free = slots[index & (slots.size() - 1)]; !free.type)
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

}

// As dynamic_cast<To*>, for the paths that run every frame. dynamic_cast walks the type's bases and compares their
// names each time; this does so once for each kind of object, per thread, and then only looks up where the To lies in
// it. Not for an object that is being constructed or destroyed, whose layout is not yet that of its type.
template <class To, class From>
To* As(From* object)
{
    static_assert(std::is_polymorphic_v<From>);
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    using Whole = std::conditional_t<std::is_const_v<From>, const void, void>;
    if (!object)
        return nullptr;
    Byte* const whole = static_cast<Byte*>(dynamic_cast<Whole*>(object));
    thread_local CastDetail::Offsets offsets;
    const std::ptrdiff_t offset = offsets.Of(&typeid(*object), reinterpret_cast<Byte*>(object) - whole, [&] {
        To* const target = dynamic_cast<To*>(object);
        return target ? reinterpret_cast<const char*>(target) - whole : CastDetail::noTarget;
    });
    return offset == CastDetail::noTarget ? nullptr : reinterpret_cast<To*>(whole + offset);
}

}
