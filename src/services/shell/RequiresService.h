#pragma once

#include "engine/scene/SceneObject.h"
#include "services/Services.h"

namespace Hexpop
{

// Switches its object off where the platform lacks the service, so that no control offers what cannot be had.
class RequiresService final : public Component
{
public:
    enum class Service
    {
        Billing,
        Games
    };

    Service service = Service::Billing;

    void Describe(Fields& fields) override;

private:
    void OnConstructed() override;
};

EnumNames<RequiresService::Service> NamesOf(RequiresService::Service);

}
