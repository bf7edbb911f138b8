#include "engine/core/Coroutine.h"

#include <utility>

namespace Vantra
{

class Coroutine::promise_type::Frame final : public IRoutine
{
public:
    explicit Frame(promise_type& promise) : handle(std::coroutine_handle<promise_type>::from_promise(promise)) {}
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame() override { Drop(); }

    bool MoveNext() override
    {
        if (!handle)
            return false;
        // A routine can cause itself to be stepped; resuming a frame that is executing would corrupt it.
        if (executing)
            return true;

        handle.promise().yielded = nullptr;
        executing = true;
        handle.resume();
        executing = false;
        if (!handle.done())
            return true;

        const auto failure = handle.promise().failure;
        Drop();
        if (failure)
            std::rethrow_exception(failure);
        return false;
    }

    Coroutine Current() const override { return handle ? handle.promise().yielded : nullptr; }

private:
    // A finished routine lets go of its object at once, even if that object still keeps the handle.
    void Drop()
    {
        if (const auto frame = std::exchange(handle, nullptr))
        {
            const auto outlivesLocals = frame.promise().owner;
            frame.destroy();
        }
    }

    std::coroutine_handle<promise_type> handle;
    bool executing = false;
};

Coroutine Coroutine::promise_type::get_return_object()
{
    return std::make_shared<Frame>(*this);
}

std::suspend_always Coroutine::promise_type::yield_value(Coroutine nested)
{
    yielded = std::move(nested);
    return {};
}

Coroutine IRoutine::Current() const
{
    return nullptr;
}

bool Coroutine::MoveNext() const
{
    // The step may overwrite or destroy this very handle.
    const auto running = routine;
    return running && running->MoveNext();
}

Coroutine Coroutine::Current() const
{
    return routine ? routine->Current() : nullptr;
}

}
