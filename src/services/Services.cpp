/*
 * Holds the process's one set of connections. Connect fills it, and the accessors hand out
 * references that Connected has checked for null.
 */
#include "services/Services.h"

#include "engine/core/ProcessWide.h"

namespace Zerith::Services
{

namespace
{

struct Connections
{
    Backends backends;
    std::shared_ptr<IGame> game;
};

Connections& connections()
{
    return ProcessWide<Connections>();
}

// The reference does not share ownership, so a later Connect may destroy the object behind it.
template <class T>
T& Connected(const std::shared_ptr<T>& connection)
{
    if (!connection)
        throw NullReference("The services are not connected");
    return *connection;
}

}

void Connect(Backends backends)
{
    // Replaces all the back ends at once; a member left null makes its accessor throw.
    connections().backends = std::move(backends);
}

void Connect(std::shared_ptr<IGame> game)
{
    connections().game = std::move(game);
}

IAdService& ads()
{
    return Connected(connections().backends.ads);
}

IBillingService& billing()
{
    return Connected(connections().backends.billing);
}

IGamesService& games()
{
    return Connected(connections().backends.games);
}

IShareService& sharing()
{
    return Connected(connections().backends.sharing);
}

ITrailerService& trailers()
{
    return Connected(connections().backends.trailers);
}

IGame& game()
{
    return Connected(connections().game);
}

}
