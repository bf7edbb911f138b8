/*
 * Guards a flag with a mutex held only for each access, so a thread other than the one that locked
 * may unlock.
 */
#include "kit/runtime/routines/CodeLocker.h"

#include <utility>

namespace Zerith
{

bool CodeLocker::Locked() const
{
    const std::scoped_lock lock(locker);
    return locked;
}

void CodeLocker::SetLocked(bool value)
{
    const std::scoped_lock lock(locker);
    locked = value;
    released.notify_one();
}

void CodeLocker::Lock()
{
    std::unique_lock lock(locker);
    released.wait(lock, [this] { return !locked; });
    locked = true;
}

bool CodeLocker::TryLock()
{
    const std::scoped_lock lock(locker);
    // The old value decides: false means that this call took the lock.
    return !std::exchange(locked, true);
}

}
