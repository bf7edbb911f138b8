#pragma once

#include "game/meta/tutorials/ScreenHint.h"
#include "game/meta/tutorials/Tutorial.h"

namespace Hexpop
{

// Explains a kind of object with a screen hint, the first time that one comes into view. It ends unseen when the hint
// is taken away before the player has closed it.
class LevelContentTutorial : public Tutorial
{
public:
    static std::vector<std::string> GetKeys();

    TutorialTrigger GetTrigger() const override { return TutorialTrigger::CameraMoved; }

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    // Of a prototype of the library.
    std::string levelContentID;

protected:
    bool Start(Coroutine& logic) override;
    void OnEnd() override;

private:
    std::string TextKey() const;
    Coroutine Logic();

    std::optional<ScreenHint> hint;
};

}
