#pragma once

#include "services/Services.h"

#include <optional>

namespace Zerith
{

// What the services ask of the game above them.
class IGame
{
public:
    virtual ~IGame() = default;

    // Sessions played since installation.
    virtual int PlayCount() const = 0;
    // Sessions started from the main menu.
    virtual int StartCount() const = 0;
    // Nothing outside a session.
    virtual std::optional<int> Level() const = 0;

    virtual bool IsTutorialPlaying() const = 0;
    virtual bool CanPause() const = 0;
    // Whether the overlay of a purchase in progress is up.
    virtual bool IsProcessing() const = 0;

    virtual int Coins() const = 0;
    virtual void AddCoins(int count) = 0;

    virtual bool IsRateUs() const = 0;
    virtual void SetRateUs() = 0;
    // The play count at which the next request for a rating is due.
    virtual int RateUsCount() const = 0;
    virtual void SetRateUsCount(int count) = 0;
    virtual void OpenAppStorePage() = 0;
};

}
