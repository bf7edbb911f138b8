#pragma once

#include "services/Services.h"
#include "services/adverts/AdType.h"

#include <functional>

namespace Zerith
{

struct AdRequest
{
    AdType type = AdType::Regular;
    std::string unit;
};

// The SDK of an advert network.
class IAdService
{
public:
    virtual ~IAdService() = default;

    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void Load(const AdRequest& request, std::function<void(bool loaded)> onResult) = 0;
    // Only a rewarded advert that was watched to its end earns the reward.
    virtual void Show(const AdRequest& request, std::function<void(bool rewarded)> onClosed) = 0;
};

}
