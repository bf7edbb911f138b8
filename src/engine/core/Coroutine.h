#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <string_view>
#include <type_traits>

namespace Vantra
{

class Coroutine;

// Work that is done a step at a time. Schedulers step routines and look after the nested ones.
class IRoutine
{
public:
    virtual ~IRoutine() = default;

    // Takes the next step; false once the routine has finished. What the step throws reaches the caller.
    virtual bool MoveNext() = 0;
    // The routine that the last step asked to wait for. Empty when it only waits for the next step.
    virtual Coroutine Current() const;
};

// A shared handle to a routine, and the return type of one written with co_yield:
//
//     co_yield nextFrame;        co_yield Wait(0.5f);        co_yield OtherRoutine();
//
// The body starts at the first step, not at the call. A member routine keeps its object from being freed.
// Parameters go by value, and a coroutine lambda captures nothing.
class Coroutine
{
public:
    class promise_type;

    Coroutine() = default;
    Coroutine(std::nullptr_t) {}

    template <std::derived_from<IRoutine> Routine>
    Coroutine(std::shared_ptr<Routine> shared) : routine(std::move(shared))
    {
    }

    template <std::derived_from<IRoutine> Routine>
    Coroutine(Routine value) : routine(std::make_shared<Routine>(std::move(value)))
    {
    }

    explicit operator bool() const { return routine != nullptr; }
    bool operator==(const Coroutine&) const = default;

    // An empty handle counts as a finished routine.
    bool MoveNext() const;
    Coroutine Current() const;

    IRoutine* Get() const { return routine.get(); }

private:
    std::shared_ptr<IRoutine> routine;
};

inline constexpr std::nullptr_t nextFrame = nullptr;

class Coroutine::promise_type
{
public:
    promise_type() = default;

    // Chosen for a member routine, whose first argument is its object.
    template <class Owner, class... Args>
        requires std::is_convertible_v<Owner*, const Object*>
    explicit promise_type(Owner& self, Args&...) : owner(self.weak_from_this().lock())
    {
    }

    Coroutine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Coroutine nested);
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    void await_transform() = delete;

private:
    class Frame;

    std::shared_ptr<const Object> owner;
    Coroutine yielded;
    std::exception_ptr failure;
};

}

// The caller's arguments are gone by the time a lazy body runs, so references and views to them must not compile.
// The first parameter cannot be told from the object of a member routine or lambda, and may be a reference.
template <class First, class... Rest>
struct std::coroutine_traits<Vantra::Coroutine, First, Rest...>
{
    static_assert((!std::is_reference_v<Rest> && ...), "A routine takes its parameters by value");
    static_assert(!std::is_same_v<First, std::string_view> && (!std::is_same_v<Rest, std::string_view> && ...),
                  "A routine takes std::string, not a view");

    using promise_type = Vantra::Coroutine::promise_type;
};
