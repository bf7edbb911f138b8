/*
 * Asks the chosen service once, on construction, whether it is available; nothing here switches
 * the object on again later.
 */
#include "services/shell/RequiresService.h"

#include "services/games/IGamesService.h"
#include "services/purchases/IBillingService.h"

namespace Hexpop
{

EnumNames<RequiresService::Service> NamesOf(RequiresService::Service)
{
    using enum RequiresService::Service;
    return {{"Billing", Billing}, {"Games", Games}};
}

void RequiresService::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("service", service);
}

void RequiresService::OnConstructed()
{
    // Whatever is not Billing is taken for Games, so a third service needs a branch here and a
    // name in NamesOf.
    if (!(service == Service::Billing ? Services::billing().IsAvailable() : Services::games().IsAvailable()))
        object().SetActive(false);
}

}
