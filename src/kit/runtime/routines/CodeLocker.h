#pragma once

#include "kit/Kit.h"

#include <condition_variable>
#include <mutex>

namespace Zerith
{

// A lock that its holder may try again, and is then refused; with std::mutex that would be undefined.
class CodeLocker
{
public:
    bool Locked() const;
    void SetLocked(bool value);

    // Waits for the holder, who must not be the caller.
    void Lock();
    bool TryLock();
    void Unlock() { SetLocked(false); }

private:
    mutable std::mutex locker;
    std::condition_variable released;
    bool locked = false;
};

}
