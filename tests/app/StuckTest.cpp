#include "autoplay/player/Player.h"
#include "kit/ui/InputLock.h"
#include "support/game/GameTest.h"

namespace Hexpop
{
namespace
{

using StuckTest = GameTest;

// Every long run rests on this: a game that merely looks alive must count as stuck.
TEST_F(StuckTest, AMenuThatIgnoresTouchesIsNoWayOut)
{
    const auto player = std::make_shared<Player>(1);
    player->Watch();
    LaunchToMenu();

    InputLock::LockEverything();
    EXPECT_FALSE(player->FindWayOut());
    InputLock::Unlock();
    EXPECT_TRUE(player->FindWayOut());
}

}
}
