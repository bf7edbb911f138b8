#pragma once

#include "engine/core/Coroutine.h"
#include "services/Services.h"

#include <functional>
#include <optional>

namespace Hexpop
{

// The answer to one request of a service. Yield it to wait for that. It lives on the heap, because an answer may come
// when the routine that asked is gone.
template <class T>
class Reply final : public IRoutine
{
public:
    // The callback to hand to the service. `heard` runs as the answer comes, also when the routine that asked has been
    // stopped by then.
    std::function<void(const T&)> Receiver(std::function<void(const T&)> heard = {}) const
    {
        return [answer = answer, heard = std::move(heard)](const T& value) {
            *answer = value;
            if (heard)
                heard(value);
        };
    }

    bool MoveNext() override { return !answer->has_value(); }

    // Throws before the answer has come.
    const T* operator->() const { return &answer->value(); }

private:
    std::shared_ptr<std::optional<T>> answer = std::make_shared<std::optional<T>>();
};

}
