#include "autoplay/player/Player.h"

#include "autoplay/driver/Driver.h"
#include "autoplay/player/ShotPlanner.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/field/bubbles/Bubble.h"
#include "game/field/gun/BubbleGun.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/session/LevelRule.h"
#include "game/level/session/LevelSpace.h"
#include "game/level/stage/LevelEdges.h"
#include "game/meta/missions/MissionPanelField.h"
#include "game/meta/tutorials/Finger.h"
#include "game/meta/tutorials/Tutorial.h"
#include "kit/ui/InputLock.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/pages/UIPanel.h"

#include <algorithm>

namespace Hexpop
{

namespace
{

// Nothing in the game, an advert or a countdown included, keeps a player waiting this long.
constexpr double patienceSeconds = 90;
constexpr float thinkingSeconds = 0.5f;
// Hints in the tutorial take a moment to appear.
constexpr float readingSeconds = 3;
// In units a second.
constexpr float calmSpeed = 0.4f;
// For this long after a pop, the gun may still change the colours in its clip.
constexpr float repaintSeconds = 1.1f;
// Turns that pass without a shot while there is no good one.
constexpr int mostHesitations = 4;
constexpr int aimingFrames = 14;
// How far from the gun the finger goes down, in world units, and how far off its angle may be, in degrees.
constexpr float aimingDistance = 3.5f;
constexpr float unsteadiness = 0.5f;

Ref<BubbleGun> CurrentGun()
{
    const auto space = LevelSpace::Current();
    return space ? space->context()->Get<BubbleGun>() : nullptr;
}

bool IsReady(const Ref<BubbleGun>& gun)
{
    const auto rule = LevelRule::myCurrent();
    const auto isInView = [&](const Bubble& bubble) {
        return bubble.chunk() && bubble.IsLasting() &&
               gun->context->Get<LevelEdges>()->edge().Contains(bubble.position());
    };
    return gun && rule && rule->Has(LevelRule::State::OnLevel) && !rule->Has(LevelRule::State::Lifting) &&
           gun->currentBubble() && !gun->emittedBubble() && !gun->swapping() &&
           !gun->context->Contains<MissionPanelField>() && gun->context->Contains<Bubble>(isInView);
}

bool IsSwaying(const Ref<BubbleGun>& gun)
{
    return gun && gun->context->Contains<Bubble>([](const Bubble& bubble) {
        return bubble.rigidbody2D && bubble.rigidbody2D->velocity().magnitude() > calmSpeed;
    });
}

bool CanPress(std::string_view id)
{
    return std::ranges::any_of(Behaviour::GetAllByID<ButtonBinder>(id),
                               [](const auto& binder) { return Driver::Reach(&binder->object()).has_value(); });
}

// False when no advert is up. Its button answers only once it has been watched.
bool AnswerAdvert()
{
    return Driver::Tap(Scene::Find("SystemSheet/Sheet/Window/Buttons/Confirm")) ||
           Driver::Tap(Scene::Find("HouseAdvert/Panel/Window/Close"));
}

// Repeats the step until the goal is reached. Time is up when `progress` has not changed for too long.
bool Persist(
    const std::function<bool()>& isDone, const std::function<void()>& step,
    const std::function<int()>& progress = [] { return 0; })
{
    double deadline = Clock::Now() + patienceSeconds;
    for (int seen = progress(); !isDone(); step())
    {
        if (std::exchange(seen, progress()) != progress())
            deadline = Clock::Now() + patienceSeconds;
        if (Clock::Now() > deadline)
            return false;
    }
    return true;
}

}

void Player::Watch()
{
    Driver::afterFrame().Add(this, &Player::NoticeSession);
}

void Player::NoticeSession()
{
    const auto space = LevelSpace::Current();
    const auto events = space && space != watched ? space->context()->GetArgument<LevelEvents>() : nullptr;
    if (!events)
        return;

    watched = space;
    gameOver = false;
    ++_tally.sessions;
    events->onLevelComplete.Add(this, [this] { ++_tally.levels; });
    events->onShoot.Add(this, [this](Bubble&) { ++_tally.shots; });
    events->onAddScore.Add(this, [this](int points) { _tally.score += points; });
    events->onAddCoins.Add(this, [this](int coins) { _tally.coins += coins; });
    events->onGameOver.Add(this, [this] { gameOver = true; });
}

bool Player::PlaySession(int levelLimit)
{
    if (!EnterPlay())
        return false;

    const int lastLevel = _tally.levels + levelLimit;
    const auto isEnough = [&] { return _tally.levels >= lastLevel && !Tutorial::IsPlaying(); };
    const auto step = [this] { IsPlaying() ? TakeTurn() : StepTowardsPlayOrMenu(); };
    if (!Persist([&] { return gameOver || isEnough() || IsAtMenu(); }, step, [this] { return _tally.shots; }))
        return false;
    if (!gameOver)
        return GoToMenu();

    // An advert may come first, and a request for a rating after.
    return Persist([this] { return IsSessionOver() || IsAtMenu(); },
                   [this] {
                       Driver::RunSeconds(readingSeconds);
                       if (!IsSessionOver() && !AnswerAdvert())
                           Driver::PressBack();
                   });
}

bool Player::EnterPlay()
{
    // Both ways into a session get their turn.
    const bool restarts = random() % 2 == 0;
    return Persist([this] { return IsPlaying(); },
                   [&] {
                       if ((restarts && IsSessionOver() && Driver::TapButton("Bind.Restart")) ||
                           (IsAtMenu() && Driver::TapButton("Bind.Start")))
                           Driver::Settle();
                       else
                           StepTowardsPlayOrMenu();
                   });
}

bool Player::FindWayOut()
{
    // A menu or a gun that only looks ready proves nothing: the input may have been left locked.
    const int shots = _tally.shots;
    const bool hasShot = Persist([&] { return _tally.shots > shots; },
                                 [this] {
                                     if (IsPlaying())
                                         TakeTurn();
                                     else if (IsAtMenu() && Driver::TapButton("Bind.Start"))
                                         Driver::Settle();
                                     else
                                         StepTowardsPlayOrMenu();
                                 });
    // The tutorial has no pause button.
    return hasShot && (Tutorial::IsPlaying() || random() % 2 == 0 || GoToMenu());
}

bool Player::GoToMenu()
{
    return Persist([this] { return IsAtMenu(); },
                   [this] {
                       if (Driver::TapButton("Bind.Home") || (IsPlaying() && Driver::TapButton("Bind.Pause")))
                           Driver::RunSeconds(thinkingSeconds * 2);
                       else
                           StepTowardsPlayOrMenu();
                   });
}

bool Player::IsPlaying() const
{
    return Driver::CurrentPage() == "Field" && UIPanel::uiAnimation() == 0 && !gameOver &&
           !Canvas::Raycast(Screen::size() / 2) && !CanPress("ScreenHint.Close");
}

bool Player::IsAtMenu() const
{
    return Driver::CurrentPage() == "Launcher" && UIPanel::uiAnimation() == 0 && CanPress("Bind.Start");
}

bool Player::IsSessionOver() const
{
    return Driver::CurrentPage() == "GameOver" && UIPanel::uiAnimation() == 0 && CanPress("Bind.Restart");
}

void Player::StepTowardsPlayOrMenu()
{
    // Whatever is open stays long enough to be seen.
    Driver::RunSeconds(thinkingSeconds * 2);
    if (IsPlaying() || IsAtMenu() || UIPanel::uiAnimation() > 0)
    {
        closings = 0;
        return;
    }

    if (AnswerAdvert())
        return;
    // An advert that is not ready leaves the offer standing, so it is tried only a few times.
    constexpr int mostOffers = 3;
    if (++closings <= mostOffers && Driver::TapButton("ContinueAd"))
        return;
    for (const char* id : {"ScreenHint.Close", "Bind.Continue", "LifeCancel"})
    {
        if (Driver::TapButton(id))
            return;
    }
    if (!Driver::TapButton("Bind.Home"))
        Driver::PressBack();
}

void Player::TakeTurn()
{
    Driver::RunSeconds(thinkingSeconds);
    if (Tutorial::IsPlaying() && FollowFinger())
        return;
    std::ignore = Driver::RunUntil([] { return !IsSwaying(CurrentGun()); }, readingSeconds);
    if (std::exchange(justShot, false))
        Driver::RunSeconds(repaintSeconds);
    if (const auto gun = CurrentGun(); IsPlaying() && IsReady(gun) && InputLock::GetAccess(BubbleGun::inputLockKey))
        Shoot(*gun);
}

bool Player::FollowFinger()
{
    const auto finger = [] {
        const auto fingers = Scene::FindAll<Finger>();
        return fingers.empty() ? nullptr : fingers.front();
    };
    if (!Driver::RunUntil([&] { return bool(finger()); }, readingSeconds))
        return false;

    Driver::RunSeconds(thinkingSeconds / 2);
    if (!finger() || !IsPlaying())
        return true;
    const Vector2 pixel = Camera::Main()->WorldToScreenPoint(finger()->transform().position());
    Driver::Drag(pixel, pixel, aimingFrames);
    return true;
}

void Player::Shoot(const BubbleGun& gun)
{
    const float value = PlanShot(gun, *gun.currentBubble()).value;
    const float nextValue = gun.nextBubble() ? PlanShot(gun, *gun.nextBubble()).value : value;
    // A swinging structure may yet open a way.
    if (std::max(value, nextValue) < 0 && ++hesitations <= mostHesitations)
        return;

    const bool nextIsBetter = nextValue > value;
    // Never twice in a row: a swaying structure could keep the other bubble looking better for ever.
    justSwapped = nextIsBetter && !justSwapped && InputLock::GetAccess("Field.Swap") && Driver::TapButton("Field.Swap");
    if (justSwapped)
        return;

    hesitations = 0;
    justShot = true;
    // The aim is corrected at the last moment, for what has moved meanwhile.
    const Ref<const BubbleGun> aimed = &gun;
    Vector2 pixel = PixelFor(gun);
    Driver::TouchDown(pixel);
    Driver::RunFrames(aimingFrames);
    if (aimed && gun.currentBubble())
        pixel = PixelFor(gun);
    Driver::TouchMove(pixel);
    Driver::TouchUp(pixel);
}

Vector2 Player::PixelFor(const BubbleGun& gun)
{
    const ShotPlan plan = PlanShot(gun, *gun.currentBubble());
    std::uniform_real_distribution carelessAngle(30.f, 150.f);
    const float tremor = std::uniform_real_distribution(-unsteadiness, unsteadiness)(random);
    const Vector2 direction = Vector2::FromAngle(careless ? carelessAngle(random) : plan.angle + tremor);

    // A flat shot may point at a control, or past the edge of the screen.
    for (float distance = aimingDistance;; distance -= 0.5f)
    {
        const Vector2 pixel = Camera::Main()->WorldToScreenPoint(gun.position() + direction * distance);
        if (distance <= 1 || (Rect::FromCorners({}, Screen::size()).Contains(pixel) && !Canvas::Raycast(pixel)))
            return pixel;
    }
}

}
