#pragma once

#include "game/Game.h"
#include "kit/runtime/spaces/Space.h"

namespace Hexpop
{

// The world of one play session. It outlives game over: a new start, a restart or the return to the menu ends it.
class LevelSpace : public Space
{
public:
    // Ends the session that is running at once, and starts a new one.
    static void Start();
    // As Start, but the old session goes behind the loading page, and an advert may show.
    static void Restart();
    // Ends the session behind the loading page. Without a session it does nothing.
    static Coroutine CompleteSession();

    // Empty outside a session.
    static Ref<LevelSpace> Current();

    // Shows a page of this session's once no panel is moving, and ends when it is in place. `onShow` is called as it
    // appears. A session that is being completed shows no more pages: there the routine never ends.
    Coroutine OpenPage(std::string name, std::function<void()> onShow = nullptr);

protected:
    Coroutine Complete() override;
    void OnEnable() override;

private:
    Coroutine ShowField();

    // On the wall clock: the loading page stays at least until then.
    double loadingTimeMin = 0;
    bool closing = false;
};

}
