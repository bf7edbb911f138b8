#pragma once

#include "game/field/bubbles/Bubble.h"
#include "game/field/bubbles/Chunk.h"
#include "game/field/gun/BubbleGun.h"
#include "game/level/catalogue/EndlessLevelPattern.h"
#include "game/level/design/ContentDesign.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/session/LevelRule.h"
#include "game/level/session/LevelSpace.h"
#include "game/meta/Inventory.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace Hexpop
{

using enum ItemColor;
using Role = Bubble::Role;

inline void PrintTo(hexa slot, std::ostream* out)
{
    *out << slot.ToString();
}

// The whole game, on a stage that the test draws. Row 12 is the top one, and the gun is straight below column 5 of the
// even rows. A mounted bubble in the top left corner keeps the level from ending.
class FieldTest : public GameTest
{
protected:
    FieldTest();

    // Top row first. r, g, b and y are colours, in capitals when mounted; # is stone, / glass, ~ lava, m a magnet and
    // @ a rainbow. Red specials: i is ice, ^ prickly, * a bomb and % a rainbow bomb.
    void Draw(const std::vector<std::string>& rows);
    ContentDesign& Put(hexa slot, std::string_view prototypeID);
    // Runs until the gun is ready.
    void Play();

    template <class T>
    static Ref<T> Find()
    {
        return Context().Get<T>();
    }
    static LiveContext& Context() { return *LevelSpace::Current()->context(); }
    static LevelEvents& Events() { return LevelEvents::Of(&Context()); }
    static BubbleGun& Gun() { return *Find<BubbleGun>(); }
    static Ref<Bubble> At(hexa slot);
    static std::shared_ptr<Bubble> Spawn(std::string_view prototypeID, ItemColor color, Vector2 position);
    static void Load(std::string_view prototypeID, int count = 1);

    // These go through the screen. `Aim` leaves the finger down; `Fire` lifts it, and gives the shot.
    void Aim(Vector2 point);
    Ref<Bubble> Fire(ItemColor color);
    // Returns in the frame in which the flight ends.
    Ref<Bubble> Shoot(ItemColor color, Vector2 point);
    Ref<Bubble> Shoot(ItemColor color, hexa slot) { return Shoot(color, At(slot)->position()); }
    static Vector2 Towards(float degrees);

    const std::shared_ptr<EndlessLevelPattern> level = std::make_shared<EndlessLevelPattern>();
    // The slots of the stage's bubbles that were hit, and of those that fell out at the bottom.
    std::vector<hexa> hit;
    std::vector<hexa> fell;

private:
    Vector2 finger;
};

}
