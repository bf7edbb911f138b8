#pragma once

#include "engine/core/Coroutine.h"
#include "game/Game.h"
#include "kit/runtime/spaces/GameEntity.h"
#include "kit/ui/UIRefresh.h"

namespace Vantra
{
class Label;
}

namespace Zerith
{
class ContentAnimator;
}

namespace Hexpop
{

struct LevelEvents;

// An effect that lasts for a number of shots, and counts them down in the HUD. It works by being in the space.
class ShotEffector : public GameEntity, public IUIRefresh
{
public:
    // Replaces the shots that are left.
    void SetMovesCount(int count);

    bool IsRefreshEnabled() const override { return true; }
    void Refresh() override;

    // The shots left. With none on entering the space, it neither shows nor counts.
    int moves;

protected:
    // The indicator has the object tag `tag`, and its counter has "<tag>.Counter".
    ShotEffector(std::string tag, int moves) : moves(moves), tag(std::move(tag)) {}

    // Asked a moment after the last shot.
    virtual bool CanExpire() const { return true; }

    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;

    std::shared_ptr<LevelEvents> events;
    Ref<ContentAnimator> indicator;
    Ref<Label> counter;

private:
    void OnBulletComplete();
    Coroutine Expiring();

    std::string tag;
};

}
