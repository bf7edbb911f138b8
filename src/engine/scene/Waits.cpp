/*
 * Counts a wait from its first step and rearms when it ends.
 */
#include "engine/scene/Waits.h"

#include "engine/core/Time.h"

namespace Vantra
{

bool WaitForSeconds::MoveNext()
{
    if (waiting)
        return waiting = Time::time() < end;
    end = Time::time() + seconds;
    return waiting = true;
}

}
