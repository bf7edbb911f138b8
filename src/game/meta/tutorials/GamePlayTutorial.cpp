/*
 * Plays the opening tutorial as one coroutine that walks through four levels in order. Start
 * creates a Script, whose Logic orders the levels ahead of time, shows their texts, runs the
 * finger's hint where there is one, and waits for completion. Meanwhile, handlers on the level
 * events count the levels and replace lost bubbles. Logic takes over the input lock, the Pause
 * button and the level order; End gives them back, whether the run finishes, the game is over or
 * OnEnd is called.
 */
#include "game/meta/tutorials/GamePlayTutorial.h"

#include "game/field/gun/BubbleGun.h"
#include "game/level/catalogue/LevelRoad.h"
#include "game/level/catalogue/LevelWorld.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/session/LevelRule.h"
#include "game/level/session/LevelSpace.h"
#include "game/level/session/SessionUI.h"
#include "game/meta/menu/Menu.h"
#include "game/meta/tutorials/FingerGuide.h"
#include "game/meta/tutorials/TextHint.h"
#include "kit/runtime/routines/Waits.h"
#include "kit/ui/InputLock.h"
#include "kit/ui/localization/Localization.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/ui/pages/UIPanel.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace Hexpop
{

namespace
{

constexpr const char* gameplayTutorialKeyFormat = "Tutorials/GamePlay/hint_{0}";
const std::string gameplayTutorialLostBubble = fmt::format(gameplayTutorialKeyFormat, "lost");

// How many texts each tutorial level has.
constexpr std::array hintCounts{2, 3, 1, 2};

// Long enough for the lift to have begun.
constexpr float levelChangeSeconds = 1;
constexpr float lostHintSeconds = 1;

std::string HintKey(int level, int hint)
{
    // HintKey(2, 3) gives "Tutorials/GamePlay/hint_2_3".
    return fmt::format(gameplayTutorialKeyFormat, fmt::format("{0}_{1}", level, hint));
}

}

// One run of the tutorial. Its handlers come off when it dies.
class GamePlayTutorial::Script : public Object
{
public:
    Script(const Tutorial& tutorial, LevelSpace& space)
        : tutorial(tutorial), space(&space), context(space.context()), guide(std::make_shared<FingerGuide>(context))
    {
    }

    RoutineHandle Begin()
    {
        const RoutineHandle running = space->coroutine.Run(Logic());
        // The handler holds the routine weakly, so that it does not keep a finished one alive. It
        // aborts before End, so that Logic cannot go on to a later level once its locks are given
        // back.
        LevelEvents::Of(context).onGameOver.Add(this, [this, running = std::weak_ptr(running)] {
            if (const auto routine = running.lock())
                routine->Abort();
            End();
        });
        return running;
    }

    // Gives back whatever the script has taken over. Harmless twice.
    void End()
    {
        // Logic, the game over handler and OnEnd can all come here in one run; the first call does
        // the work.
        if (!IsAlive())
            return;
        MarkDead();
        guide->Dismiss();
        // Logic fills `patterns` before it takes the lock, so an empty list means that there is
        // nothing to give back.
        if (patterns.empty())
            return;
        InputLock::Unlock();
        Menu::SetVisisbleButtons("Pause", true);
        LevelRoad::order().clear();
    }

private:
    Coroutine Logic()
    {
        const auto road = context->Get<LevelRoad>();
        patterns = Where(road->GetPatterns(), [](const auto& level) { return level->Has(LevelMask::Tutorial); });
        if (patterns.empty())
            co_return;

        LevelEvents::Of(context).onLostBubble.Add(this, &Script::LostBubbleHint);
        LevelEvents::Of(context).onBuildNextLevel.Add(this, [this] { ++levelsCompleted; });
        InputLock::LockEverything();
        Menu::SetVisisbleButtons("Pause", false);
        OrderNextLevel(1);
        while (UIPanel::uiAnimation() > 0 || !UIManager::Instance()->IsCurrentPage(SessionUI::fieldPage))
            co_yield nextFrame;

        co_yield WaitNextLevel();
        // Level 2 is ordered as soon as level 1 is on the field, so that the order is in place by
        // the time the next level is built. The later levels follow the same pattern.
        OrderNextLevel(2);
        InputLock::Unlock();
        InputLock::AddPassKey(BubbleGun::inputLockKey);
        ShowHints(1, {1, 2});
        co_yield guide->AimingHint(AimingPointer);
        InputLock::Unlock();
        co_yield WaitLevelComplete(1);

        co_yield WaitNextLevel();
        OrderNextLevel(3);
        ShowHints(2, {1, 2});
        co_yield guide->SwitchHint();
        if (const auto swapHint = FindHint("2"))
            swapHint->Trim();
        ShowHints(2, {3});
        // The swap button's key from SwitchHint has not been dropped; the gun's key joins it. Both
        // stay until End unlocks.
        InputLock::AddPassKey(BubbleGun::inputLockKey);
        co_yield WaitLevelComplete(2);

        co_yield WaitNextLevel();
        OrderNextLevel(4);
        ShowHints(3, {1});
        co_yield guide->AimingHint(BouncePointer);
        co_yield WaitLevelComplete(3);

        co_yield WaitNextLevel();
        ShowHints(4, {1, 2});
        // The first level after the tutorial counts as level 1.
        road->level = 0;
        co_yield WaitLevelComplete(4);

        // A run has to come this far to be marked; one cut short by a game over stays unseen.
        tutorial.MarkAsComplete();
        End();
        context->Get<LevelRule>()->Firework();
    }

    void OrderNextLevel(int number) const
    {
        const auto fits = [number](const auto& level) { return level->levelRange.IsInRange(number); };
        // If no pattern's range holds the number, the order is left as it was.
        if (const auto level = FirstOrDefault(patterns, fits))
            LevelRoad::order() = level->levelID;
    }

    Coroutine WaitNextLevel() const
    {
        // Without this wait, the state could still be that of the level just finished, and the
        // loop would end at once.
        co_yield Wait(levelChangeSeconds);
        const auto rule = context->Get<LevelRule>();
        while (rule->Has(LevelRule::State::Lifting) || !rule->Has(LevelRule::State::OnLevel))
            co_yield nextFrame;
    }

    // Completions are counted from the start, so that a quick player cannot finish a level unnoticed.
    Coroutine WaitLevelComplete(int number) const
    {
        // If two levels are already completed, WaitLevelComplete(2) returns without waiting a
        // frame.
        while (levelsCompleted < number)
            co_yield nextFrame;
    }

    Ref<TextHint> FindHint(const std::string& tag) const
    {
        return context->Get<TextHint>([&](const TextHint& hint) { return hint.tag == tag; });
    }

    void ShowHints(int level, std::initializer_list<int> numbers) const
    {
        for (const int number : numbers)
        {
            // The tag carries the number alone, the key the level too: ShowHints(2, {3}) finds the
            // tag "3" and shows the text of "hint_2_3". A hint that is not found is skipped.
            if (const auto hint = FindHint(std::to_string(number)))
                hint->Show(Localization::Get(HintKey(level, number)));
        }
    }

    // A lost shot is forgiven and replaced.
    void LostBubbleHint() const
    {
        const auto rule = context->Get<LevelRule>();
        const auto hint = FindHint("LostBubble");
        rule->bubbleLost = false;
        // The gift runs beside Logic on the session's coroutines, so it does not hold up the
        // tutorial's own steps.
        space->coroutine.Run(rule->GiftBubblesLogic(1, hint));
        if (hint)
            hint->ShowAndHide(Localization::Get(gameplayTutorialLostBubble), lostHintSeconds);
    }

    const Tutorial& tutorial;
    const Ref<LevelSpace> space;
    // Must stay above `guide`, which is built from it: fields are initialised in the order of
    // their declaration.
    const Ref<LiveContext> context;
    const std::shared_ptr<FingerGuide> guide;
    LevelPatterns patterns;
    int levelsCompleted = 0;
};

std::vector<std::string> GamePlayTutorial::GetLocalizationKeys()
{
    std::vector<std::string> keys{gameplayTutorialLostBubble};
    for (int level = 1; level <= std::ssize(hintCounts); ++level)
    {
        // One key for the lost bubble and 2 + 3 + 1 + 2 for the levels make 9. The counts have to
        // cover the numbers given to ShowHints, or a text in use would be absent from this list.
        for (int hint = 1; hint <= hintCounts[level - 1]; ++hint)
            keys.push_back(HintKey(level, hint));
    }
    return keys;
}

bool GamePlayTutorial::Start(Coroutine& logic)
{
    const auto space = LevelSpace::Current();
    // Without a session there is nothing to teach on; false lets Offer try the next tutorial.
    if (!space)
        return false;
    script = std::make_shared<Script>(*this, *space);
    logic = script->Begin();
    return true;
}

void GamePlayTutorial::OnEnd()
{
    // `script` is emptied first, yet the temporary pointer keeps the Script alive until End has
    // returned.
    std::exchange(script, nullptr)->End();
}

}
