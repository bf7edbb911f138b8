#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Vector.h"
#include "game/field/life/IAdsFreeEffector.h"
#include "game/meta/boosters/ShotEffector.h"

#include <optional>

namespace Hexpop
{

// A second chance in reserve. It expires when its shots are over and the player still has bubbles.
class LifeEffector final : public ShotEffector, public IAdsFreeEffector
{
public:
    static constexpr const char* indicatorTag = "LifeEffector";

    explicit LifeEffector(int moves) : ShotEffector(indicatorTag, moves) {}

    // Uses the life up, and offers the second chance for an advert; without adverts it is a gift. When it is granted,
    // the lost shot is forgiven and the stock has been refilled by the time this ends.
    Coroutine UseLife();

private:
    struct Offer;

    bool CanExpire() const override;
    // `indicator` is where the indicator stands, none when the HUD has none.
    Coroutine Offering(std::shared_ptr<Offer> offer, std::optional<Vector2> indicator);
    Coroutine Granting(Vector2 from);
};

}
