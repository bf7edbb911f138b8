#pragma once

#include "game/field/bubbles/BubbleCollision.h"
#include "game/field/gun/TraceDots.h"
#include "game/level/content/BubbleLevelContent.h"
#include "kit/runtime/jobs/SelfUpdate.h"
#include "kit/runtime/routines/DelayedAccess.h"
#include "kit/ui/UIRefresh.h"

#include <deque>

namespace Vantra
{
class Label;
struct Collision;
}

namespace Zerith
{
struct TouchStory;
}

namespace Hexpop
{

class Bubble;
class BubbleGunBody;
class Inventory;
class LevelCamera;
class LevelEdges;
class LevelRule;

// The shooter. Its three concerns each have a source file: aiming, the shot in flight, and the clip of the bubble in
// the barrel and the one after it.
class BubbleGun final : public BubbleLevelContent, public ISelfUpdate, public IUIRefresh
{
public:
    using BubbleLevelContent::BubbleLevelContent;

    static constexpr const char* inputLockKey = "BubbleGun";
    static constexpr const char* swapButtonID = "Field.Swap";

    // At the bottom of the visible field.
    void Place(const Rect& edge);

    void OnTouch(const TouchStory& touch);
    void OnNonTouch();
    void OnTouchEnd(const TouchStory& touch);

    Vector2 touchWorldPosition() const;
    // From the gun to the touch, in [0, 360).
    float GetAttackAngle() const;
    // Nothing while the touch is outside the gun's cone.
    std::optional<float> GetAttackAngleCroped() const;
    // The predicted path while the player aims.
    const std::vector<Vector2>& bubbleTrace() const { return _bubbleTrace; }

    // Shoots along the predicted path, if there is one and a bubble to shoot.
    void TryShoot();
    // The shot in flight.
    const Ref<Bubble>& emittedBubble() const { return _emittedBubble; }

    // Loads another kind of bubble from the stock.
    void SetBullet(std::shared_ptr<BubbleLevelContent> bullet);
    // The prototype of the ordinary shot.
    std::shared_ptr<BubbleLevelContent> originalBullet() const;
    const std::shared_ptr<BubbleLevelContent>& currentClipContent() const { return _currentClipContent; }
    const Ref<Bubble>& currentBubble() const { return _currentBubble; }
    const Ref<Bubble>& nextBubble() const { return _nextBubble; }
    void SwapBubbles();
    bool swapping() const { return _swapping; }

    void UpdateFrame(Updater& updater) override;
    bool IsRefreshEnabled() const override { return enabled(); }
    void Refresh() override;

    std::type_index GetContentBaseType() const override { return typeid(BubbleGun); }
    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    std::string originalBulletID;
    // While this is off there is no prediction and no shot.
    bool activated = true;
    // The width of the cone around straight up, in degrees.
    float range = 140;
    // In units a second.
    float bubbleSpeed = 15;
    // The distance between the dots of the aiming line.
    float dotsPeriod = 1;

private:
    // In degrees.
    static constexpr float straightUp = 90;

    Ref<SpaceMonitorObject> EmitBody() override;
    void OnAddToSpace(Space& space) override;
    void OnEnable() override;
    void OnDisable() override;
    void SetEnable(bool enable) const;
    void PlayFeedback(const std::string& cue) const;

    Ref<Transform> barrel() const;
    void StableGun() const;
    void CalculateBubbleTrajectory(float angle);
    void UpdateTraceDots();

    Coroutine EmittedBubbleController();
    Coroutine BubbleTrailing();
    void KeepBelowVisibleTop();
    void KeepSpeed(Vector2 lastVelocity) const;
    bool BulletCorrection();
    void Bounce(const Collision& contact) const;
    void OnEmittedBubbleCollisionEnter2D(const Collision& contact);
    void OnBubbleTouched(Bubble& touched, const Collision& contact);
    void React(Bubble& shot, Bubble& target, BubbleCollisionReaction reaction);
    void ApplyPopRule(const Bubble& shot, Bubble& target) const;

    Coroutine BuildBubbles();
    Coroutine SwapingBubbles();
    Ref<Bubble> CreateBubble() const;
    void SetCurrentBubble(const Ref<Bubble>& bubble);
    void EmptyClip();
    int LoadedStock() const;
    void RepaintBubbles();
    void AlignBubbles() const;

    Ref<LevelCamera> camera;
    Ref<LevelEdges> edges;
    Ref<LevelRule> rule;
    Ref<Inventory> inventory;
    Ref<BubbleGunBody> bubbleGunBody;

    // In pixels. It trails the finger, so that a trembling one does not shake the aim.
    Vector2 touchScreenPosition;
    bool touchBegan = false;
    std::vector<Vector2> _bubbleTrace;
    TraceDots traceDots;

    Ref<Bubble> _emittedBubble;
    // What the shot has yet to pass of its predicted path.
    std::deque<Vector2> correctionTrace;
    // The shot has not bounced off any bubble.
    bool cleanHit = false;

    std::shared_ptr<BubbleLevelContent> _currentClipContent;
    Ref<Bubble> _currentBubble;
    Ref<Bubble> _nextBubble;
    Ref<Transform> currentBubbleConnector;
    Ref<Transform> nextBubbleConnector;
    Ref<SceneObject> counter;
    Ref<Label> counterText;
    bool building = false;
    bool _swapping = false;
    DelayedAccess repaintAccess{1};
};

}
