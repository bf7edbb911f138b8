/*
 * Holds the keys of the in-play messages and the game-over titles, with the praise titles sharing
 * one numbered format.
 */
#pragma once

#include "game/Game.h"

#include <string>

// The localization keys of the play session.
namespace Hexpop::SessionTexts
{

inline const std::string bubbleLostLocalizedKey = "Pages/Field/GameOver/bubbleLost";
inline const std::string outOfBubblesLocalizedKey = "Pages/Field/GameOver/outOfBubbles";
inline const std::string bestScoreReachedLocalizationKey = "Pages/FieldUI/bestScoreReached";
inline const std::string gameOverBadLocalizationKey = "Pages/GameOver/titleBad";

inline constexpr const char* gameOverGoodLocalizationKeyFormat = "Pages/GameOver/titleGood{0}";
// Must match the titles in the localization, numbered without gaps. PraiseKey does not check its
// number against it.
inline constexpr int gameOverGoodLocalizationKeyCount = 3;
// Counted from 1.
std::string PraiseKey(int number);
std::string RandomPraiseKey();

}
