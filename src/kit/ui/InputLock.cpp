/*
 * Keeps one process-wide gate that decides which keys may take input. Locking and unlocking both
 * replace it whole, which also forgets the pass keys.
 */
#include "kit/ui/InputLock.h"

#include "engine/core/ProcessWide.h"

#include <set>

namespace Zerith::InputLock
{

namespace
{

struct Gate
{
    std::set<std::string> keys;
    bool full = false;
};

Gate& TheGate()
{
    return Vantra::ProcessWide<Gate>();
}

}

void AddPassKey(const std::string& key)
{
    TheGate().keys.insert(key);
}

void LockEverything()
{
    TheGate() = {.full = true};
}

void Unlock()
{
    TheGate() = {};
}

bool GetAccess(const std::string& key)
{
    const Gate& gate = TheGate();
    // Without keys an unlocked gate lets everything through; the first key added turns it into a
    // filter.
    return !gate.full && (gate.keys.empty() || gate.keys.contains(key));
}

}
