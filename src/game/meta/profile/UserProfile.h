#pragma once

#include "game/Game.h"
#include "kit/serialization/SettingsModule.h"
#include "kit/utilities/collections/Dictionary.h"

#include <string>

namespace Hexpop
{

class Mission;

// The player's progress. Whoever changes the coins outside a session calls RefreshUI afterwards.
class UserProfile : public SettingsModule
{
public:
    // The one in the settings file. Do not keep it beyond the frame.
    static UserProfile& Current();

    // The mask reference "BestScore".
    static int BestScoreReference() { return Current().BestScore(); }

    int Coins() const { return coins; }
    void SetCoins(int value) { Change(coins, value); }
    // Saturates.
    void AddCoins(int count);

    int BestScore() const { return bestScore; }
    void SetBestScore(int value) { Change(bestScore, value); }

    // Sessions started, restarts included.
    int PlayCount() const { return playCount; }
    void SetPlayCount(int value) { Change(playCount, value); }

    // The play count at which the player is next asked for a rating.
    int RateUsCount() const { return rateUsCount; }
    void SetRateUsCount(int value) { Change(rateUsCount, value); }

    // The player has gone to rate the game.
    bool IsRateUs() const { return isRateUs; }
    void SetIsRateUs(bool value) { Change(isRateUs, value); }
    // For trying the request for a rating: zeroes the three values above, without asking for a save.
    void ResetRateUs();

    // A private copy of a mission of the catalogue; may be null.
    const std::shared_ptr<Mission>& CurrentMission() const { return mission; }
    void SetCurrentMission(std::shared_ptr<Mission> value);

    // An unknown upgrade is entered with level 0.
    int GetUpgradeLevel(const std::string& key) { return upgrades[key]; }
    void SetUpgradeLevel(const std::string& key, int level);
    const Dictionary<std::string, int>& GetUpgradesData() const { return upgrades; }

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

private:
    template <class T>
    void Change(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        SetDirty();
    }

    int coins = 0;
    int bestScore = 0;
    int playCount = 0;
    int rateUsCount = 0;
    bool isRateUs = false;
    std::shared_ptr<Mission> mission;
    Dictionary<std::string, int> upgrades;
};

}
