/*
 * Builds the keys of the numbered praise titles: PraiseKey(2) gives "Pages/GameOver/titleGood2".
 */
#include "game/level/session/SessionTexts.h"

#include "kit/utilities/random/ZRandom.h"

#include <fmt/core.h>

namespace Hexpop::SessionTexts
{

std::string PraiseKey(int number)
{
    return fmt::format(gameOverGoodLocalizationKeyFormat, number);
}

std::string RandomPraiseKey()
{
    return PraiseKey(ZRandom::main().Range(1, gameOverGoodLocalizationKeyCount));
}

}
