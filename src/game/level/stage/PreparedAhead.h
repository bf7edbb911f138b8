#pragma once

#include "game/Game.h"

#include <memory>

namespace Hexpop
{

// What the stages have made ahead: the pictures rasterised and the copies of effects, which the whole process shares.
// Every session that builds stages holds it, and it gives them back when the last of those goes, since the session
// that follows may have begun to prepare its own stage before the one before it is gone.
class PreparedAhead
{
public:
    // The one that the sessions about hold, or a new one when none is held.
    static std::shared_ptr<PreparedAhead> Hold();
    // Lets go of everything made ahead and not used yet, as a stage is cleared.
    static void GiveBack();

    PreparedAhead() = default;
    PreparedAhead(const PreparedAhead&) = delete;
    PreparedAhead& operator=(const PreparedAhead&) = delete;
    ~PreparedAhead();
};

}
