#pragma once

#include "game/field/bubbles/Bubble.h"
#include "game/level/catalogue/LevelRoad.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/session/LevelRule.h"
#include "game/level/session/LevelSpace.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace Hexpop
{

using testing::ElementsAre;
using testing::HasSubstr;

// The whole game at its menu, with levels made up by the test.
class LevelTest : public GameTest
{
protected:
    using Pattern = std::shared_ptr<EndlessLevelPattern>;

    LevelTest();

    // A DrawnLevel, by default of five bubbles.
    static Pattern MakeLevel(std::string ID, const std::vector<std::string>& rows = {"A00", "11"}, int height = 13);
    static std::shared_ptr<ContentDesign> Design(std::string_view prototypeID);

    // Starts a session in a catalogue of these levels, and runs until the field is in view.
    static void Play(const LevelPatterns& levels = {MakeLevel("plain")});

    template <class T>
    static Ref<T> Member()
    {
        return LevelSpace::Current()->context()->Get<T>();
    }

    static LevelEvents& Events() { return LevelEvents::Of(LevelSpace::Current()->context()); }
    static Ref<Bubble> BubbleAt(hexa coordinate);
    static void PopEverything();

    static std::string TextOf(std::string_view tag);
};

}
