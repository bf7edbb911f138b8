#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

namespace Vantra
{

// Base of everything that is shared-owned and can be killed: scene objects, components, entities, spaces.
// Killed is not freed: a dead object stays readable while anything holds it, and at least until the frame ends.
class Object : public std::enable_shared_from_this<Object>
{
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool IsAlive() const { return alive; }

    // Counts the uses of a pooled object; see Handle.
    std::uint32_t generation() const { return _generation; }

    // Lets go of everything killed since the last call. The frame loop calls it between frames.
    static void ReleaseDead();

protected:
    void MarkDead();
    void NextGeneration() { ++_generation; }

private:
    bool alive = true;
    std::uint32_t _generation = 0;
};

// A strong pointer to an object that is already shared-owned; null for null. Not usable inside a constructor.
template <class T>
std::shared_ptr<T> Share(T* object)
{
    return object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr;
}

// "Hexpop.Bubble" for Hexpop::Bubble.
std::string FullTypeName(const std::type_info& type);
// "Bubble" for Hexpop::Bubble.
std::string TypeName(const std::type_info& type);

}
