#pragma once

#include "game/meta/powerups/PowerUp.h"

namespace Hexpop
{

// Doubles score and coins for `count` shots.
class Bonus : public CountedPowerUp
{
public:
    Bonus() : CountedPowerUp(3) {}

    std::optional<AnchorReaction> GetAnchorReaction(const Anchors& anchors) const override;

protected:
    int UpgradedCount() const override;
    Coroutine Reward() override;
};

// Adds `count` bubbles to the stock.
class ExtraBubbles : public CountedPowerUp
{
public:
    ExtraBubbles() : CountedPowerUp(1) {}

    std::optional<AnchorReaction> GetAnchorReaction(const Anchors& anchors) const override;

protected:
    int UpgradedCount() const override;
    Coroutine Reward() override;

private:
    void AddBubbles(int amount);
};

// Tops the stock of super bubbles up to `count`, and loads one.
class SuperBubblePowerUp : public CountedPowerUp
{
public:
    SuperBubblePowerUp() : CountedPowerUp(1) {}

    std::optional<AnchorReaction> GetAnchorReaction(const Anchors& anchors) const override;

protected:
    int UpgradedCount() const override;
    Coroutine Reward() override;

private:
    void TopUp();
};

// Starts a random level task, unless one is running.
class TaskPowerUp : public PowerUp
{
public:
    std::optional<AnchorReaction> GetAnchorReaction(const Anchors& anchors) const override;

protected:
    Coroutine Reward() override;

private:
    void StartTask();
};

}
