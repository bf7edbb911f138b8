#pragma once

#include "services/purchases/VantraIAPIntegration.h"

// The purchase that switches adverts off.
namespace Zerith::AdRemoval
{

// Null when the integrations file has no such entry.
inline std::shared_ptr<VantraIAPIntegration::IAP> Offer()
{
    const auto purchases = VantraIAPIntegration::Find();
    return purchases ? purchases->GetIAP("disableads") : nullptr;
}

inline void Purchase()
{
    if (const auto offer = Offer())
        VantraIAPIntegration::Find()->Purchase(offer);
}

}
