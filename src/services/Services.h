#pragma once

#include "kit/Kit.h"

#include <memory>

namespace Zerith
{

class IAdService;
class IBillingService;
class IGame;
class IGamesService;
class IShareService;
class ITrailerService;

// What stands behind the platform's interfaces. Every back end keeps the same promise: it answers each request once,
// on the main thread and in a later frame, and it reports no success that did not happen.
struct Backends
{
    std::shared_ptr<IAdService> ads;
    std::shared_ptr<IBillingService> billing;
    std::shared_ptr<IGamesService> games;
    std::shared_ptr<IShareService> sharing;
    std::shared_ptr<ITrailerService> trailers;
};

// The application connects both sides before it loads the scene. Using one that is missing throws NullReference.
namespace Services
{

void Connect(Backends backends);
void Connect(std::shared_ptr<IGame> game);

IAdService& ads();
IBillingService& billing();
IGamesService& games();
IShareService& sharing();
ITrailerService& trailers();
IGame& game();

}

}

namespace Hexpop
{
using namespace Zerith;
}
