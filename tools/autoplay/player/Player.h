#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "game/Game.h"

#include <random>

namespace Hexpop
{

class BubbleGun;
class LevelSpace;

// What has happened so far.
struct Tally
{
    int sessions = 0;
    int levels = 0;
    int shots = 0;
    std::int64_t score = 0;
    std::int64_t coins = 0;
};

// Plays the game through the screen: follows the tutorial's finger, aims for matches, takes second chances and reads
// hints. It looks at the game's state, but acts only by touches and the back key.
class Player : public Object
{
public:
    explicit Player(std::uint64_t seed) : random(seed) {}

    // Call it before the launch, so that no session goes uncounted.
    void Watch();
    const Tally& tally() const { return _tally; }

    // From wherever the game is into play, and on until the session is over or `levelLimit` levels are cleared, in
    // which case it leaves for the menu. False when the game got stuck.
    [[nodiscard]] bool PlaySession(int levelLimit);
    // Closes what is open and fires a shot; half of the time it then goes on to the menu. False when it cannot.
    [[nodiscard]] bool FindWayOut();
    [[nodiscard]] bool GoToMenu();

    // Shoots, swaps or does what the finger shows, if that is possible now; else lets a moment pass.
    void TakeTurn();

    // Shoots anywhere, which soon ends a session.
    bool careless = false;

private:
    void NoticeSession();
    bool EnterPlay();
    bool IsPlaying() const;
    bool IsAtMenu() const;
    bool IsSessionOver() const;
    void StepTowardsPlayOrMenu();
    bool FollowFinger();
    void Shoot(const BubbleGun& gun);
    Vector2 PixelFor(const BubbleGun& gun);

    std::mt19937_64 random;
    Tally _tally;
    Ref<LevelSpace> watched;
    bool gameOver = false;
    bool justShot = false;
    bool justSwapped = false;
    int hesitations = 0;
    // Attempts in a row at closing something.
    int closings = 0;
};

}
