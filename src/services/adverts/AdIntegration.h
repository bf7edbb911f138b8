#pragma once

#include "services/adverts/AdType.h"
#include "services/integrations/Integration.h"

#include <functional>

namespace Zerith
{

// Marks a house advert: one that earns nothing.
class IAdIntegrtaionUseless
{
public:
    virtual ~IAdIntegrtaionUseless() = default;
};

// A network that loads an advert only when asked to.
class IAdIntegrationPreloadable
{
public:
    virtual ~IAdIntegrationPreloadable() = default;

    virtual bool IsReadyToPreload(AdType type) const = 0;
    virtual void Preload(AdType type) = 0;
    virtual bool IsLoading(AdType type) const = 0;
    virtual bool IsReady(AdType type) const = 0;
};

// An advert network, as the pacing in Adverts sees it.
class AdIntegration : public Integration
{
public:
    // Of the networks that are ready, the highest wins.
    int priority = 0;
    AdType typeMask = AdType::None;

    // Registers the network, unless its mask is empty.
    void Initialize() override;

    // Every two seconds, active or not.
    virtual void OnUpdate() {}
    virtual bool IsReady(AdType type) const = 0;
    // For the debug panel, which leaves an empty text out.
    virtual std::string LogState(AdType type) const;
    // `onComplete` reports that the reward was earned.
    virtual void Show(AdType type, std::function<void()> onComplete, std::function<void()> onClosed) = 0;
    virtual std::string GetZoneID(AdType type) const = 0;
    virtual std::string GetAppID() const = 0;

    bool Serves(AdType type) const { return active && HasFlag(typeMask, type); }
    bool IsUseless() const { return dynamic_cast<const IAdIntegrtaionUseless*>(this) != nullptr; }

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;
};

}
