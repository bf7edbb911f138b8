#pragma once

#include "engine/core/Rect.h"
#include "game/level/content/BubbleLevelContent.h"
#include "game/level/session/FeedbackLabel.h"
#include "kit/runtime/routines/CoroutineThread.h"

namespace Hexpop
{

class HexaSlotContent;
class LevelEdges;

// The rule of a play session: it builds stage after stage, keeps the score, and ends the session. There is no win.
class LevelRule : public BubbleLevelContent
{
public:
    // Bit flags. ResourceChecking, Win and Lose are never set.
    enum class State
    {
        // From the first stage on, after game over too.
        Playing = 2,
        // No shot is in flight.
        Aiming = 4,
        Lifting = 8,
        // From the start of a stage until it has been completed and has settled.
        OnLevel = 16,
        ResourceChecking = 32,
        Win = 64,
        Lose = 128,
        Loading = 256
    };

    // The rule of the session that is running; empty outside one.
    static Ref<LevelRule> myCurrent();
    static std::vector<std::string> GetLocalizationKeys();

    State GetState() const { return static_cast<State>(state); }
    bool Has(State flag) const { return (state & static_cast<int>(flag)) != 0; }
    // From the end of a stage until the lift that follows has brought the next one into view.
    bool BringsNextStage() const { return !Has(State::OnLevel) || liftingNextStage; }

    int GetScore() const { return score; }
    int GetScoreMultiplier() const { return scoreMultiplier; }
    // Adds the content's reward, and shows it where the content is.
    void AddScorePoint(const HexaSlotContent& content);
    // Adds `count` times the multiplier.
    void AddScorePoint(int count);
    void GrowScoreMultiplier();
    void BreakScoreMultiplier();
    // In the middle of the view. False when the content has no such effect.
    bool Firework() const;
    // Whether a bubble of the structure hangs there.
    bool HasBubblesIn(const Rect& area) const;

    // Flies bubbles into the stock, from `source` or else from the middle of the view.
    Coroutine GiftBubblesLogic(int count, Ref<SpacePhysicalItem> source = nullptr);
    Coroutine GiftBubblesLogic(int count, Vector2 origin);

    std::type_index GetContentBaseType() const override { return typeid(LevelRule); }

    // The lane of the level announcements.
    const std::shared_ptr<CoroutineThread> thread = std::make_shared<CoroutineThread>("Untitled");
    // The shot fell out through the bottom edge. Unless somebody clears it, the session ends.
    bool bubbleLost = false;

protected:
    void OnAddToSpace(Space& space) override;
    void OnKill() override;

private:
    void Set(State flag, bool value);

    Coroutine Running();
    Coroutine Aiming();
    // There is no level to play.
    void GiveUp();

    // LevelRuleStages.cpp
    Coroutine Lifting();
    Coroutine Lift(Ref<LevelEdges> edges, Rect target);
    Coroutine CompleteLevel(Ref<LevelEdges> edges);
    void StartLevel();
    Coroutine Trimming();

    // LevelRuleScore.cpp
    void ShowBonus() const;
    void BestScoreReachedFireWork();
    void BubblesForLevelComplete();

    // LevelRuleGameOver.cpp
    Coroutine ResourceChecking();
    bool IsOutOfResources() const;
    Coroutine GameOver();
    Coroutine AnimateScore();

    int state = 0;
    // Lifts within a stage leave it clear.
    bool liftingNextStage = false;
    int score = 0;
    int scoreMultiplier = 1;
    bool bestScoreReached = false;
    FeedbackLabel feedbackLabel;
};

}
