#pragma once

#include "game/meta/tutorials/Tutorial.h"

namespace Hexpop
{

// Teaches aiming, swapping and bouncing over the first four levels of a session. It ends unseen with that session.
class GamePlayTutorial : public Tutorial
{
public:
    static std::vector<std::string> GetLocalizationKeys();

    TutorialTrigger GetTrigger() const override { return TutorialTrigger::StartingSession; }

protected:
    // The routine runs on the session's core, and the dispatcher steps it too: it takes two steps a frame.
    bool Start(Coroutine& logic) override;
    void OnEnd() override;

private:
    class Script;

    std::shared_ptr<Script> script;
};

}
