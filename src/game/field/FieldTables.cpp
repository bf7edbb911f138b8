/*
 * Builds the tables that describe the field to the rest of the program: its component types, its
 * serializable types with their names, and its rules for bullet collisions. The three functions
 * are independent of each other, take no input and return their table by value, so a caller may
 * change what it gets without touching a later result.
 */
#include "game/field/FieldTables.h"

#include "game/field/anchors/Anchor.h"
#include "game/field/colors/RainbowSprite.h"
#include "game/field/gun/BubbleGun.h"
#include "game/field/gun/BubbleGunBody.h"
#include "game/field/holders/Balloon.h"
#include "game/field/holders/BubbleMount.h"
#include "game/field/holders/Rope.h"
#include "game/field/holders/TieModifiers.h"
#include "game/field/kinds/Bombs.h"
#include "game/field/kinds/Butterflies.h"
#include "game/field/kinds/CameraTremor.h"
#include "game/field/kinds/Glass.h"
#include "game/field/kinds/Ice.h"
#include "game/field/kinds/Lava.h"
#include "game/field/kinds/Magnet.h"
#include "game/field/kinds/Prickly.h"
#include "game/field/kinds/Rainbows.h"
#include "game/field/kinds/SuperBubble.h"
#include "game/field/life/Life.h"
#include "game/field/lines/Line.h"
#include "game/field/lines/Trail.h"
#include "game/field/obstacles/ObstaclePolygon.h"
#include "game/field/obstacles/ObstaclePolygonBody.h"
#include "game/meta/boosters/Booster.h"
#include "kit/runtime/physics/Collision2DEvent.h"

#include <limits>

namespace Hexpop::Field
{

// The list is written out by hand: a new component type is not in the table until it has a line
// here. The bodies of bubbles, gun, balloons and obstacles stand here, while Bubble, BubbleGun,
// Balloon and ObstaclePolygon themselves are in Serializables.
ComponentTable Components()
{
    return {
        ComponentType::Of<Collision2DEvent>(),
        ComponentType::Of<Trigger2DEvent>(),
        ComponentType::Of<BubbleBody>(),
        ComponentType::Of<BubbleGunBody>(),
        ComponentType::Of<BalloonBody>(),
        ComponentType::Of<ObstaclePolygonBody>(),
        ComponentType::Of<Rope>(),
        ComponentType::Of<Beam>(),
        ComponentType::Of<Magnetism>(),
        ComponentType::Of<RainbowSprite>(),
        ComponentType::Of<CameraTremor>(),
        ComponentType::Of<Line>(),
        ComponentType::Of<Trail>(),
    };
}

// Each name is a literal of its own, not derived from the C++ type. Renaming a class therefore
// leaves its name here as it was, while editing the literal changes the name under which the type
// is offered.
SerializableTable Serializables()
{
    return {
        SerializableType::Of<BubbleGun>("Hexpop.BubbleGun"),
        SerializableType::Of<Bubble>("Hexpop.Bubble"),
        SerializableType::Of<ColoredBubble>("Hexpop.ColoredBubble"),
        SerializableType::Of<Prickly>("Hexpop.Prickly"),
        SerializableType::Of<Ice>("Hexpop.Ice"),
        SerializableType::Of<Stone>("Hexpop.Stone"),
        SerializableType::Of<Magnet>("Hexpop.Magnet"),
        SerializableType::Of<Lava>("Hexpop.Lava"),
        SerializableType::Of<Glass>("Hexpop.Glass"),
        SerializableType::Of<Bomb>("Hexpop.Bomb"),
        SerializableType::Of<BubbleRainbow>("Hexpop.BubbleRainbow"),
        SerializableType::Of<BubbleRainbowBomb>("Hexpop.BubbleRainbowBomb"),
        SerializableType::Of<SuperBubble>("Hexpop.SuperBubble"),
        SerializableType::Of<Grenade>("Hexpop.Grenade"),
        SerializableType::Of<Butterflies>("Hexpop.Butterflies"),
        SerializableType::Of<Balloon>("Hexpop.Balloon"),
        SerializableType::Of<BubbleMount>("Hexpop.BubbleMount"),
        SerializableType::Of<RopeBubbleModifier>("Hexpop.RopeBubbleModifier"),
        SerializableType::Of<BeamBubbleModifier>("Hexpop.BeamBubbleModifier"),
        SerializableType::Of<ObstaclePolygon>("Hexpop.ObstaclePolygon"),
        SerializableType::Of<Anchor>("Hexpop.Anchor"),
        SerializableType::Of<Life>("Hexpop.Life"),
    };
}

// A rule joins a collision type and a number to the static function that handles it; nothing is
// called here. The rules run from the highest number to the lowest. SuperBubble has the largest
// int, so no other rule can be given a higher one, and BubbleRainbow, Glass and Lava share 0, so
// their numbers do not rank them against each other.
std::vector<BubbleCollision> CollisionRules()
{
    using enum BubbleCollisionType;
    return {
        {Any, std::numeric_limits<int>::max(), SuperBubble::GetBulletHit},
        {BulletHit, 1000, BulletBooster::GetBulletHit},
        {Any, 2, Prickly::GetBulletHit},
        {Any, 1, ColoredBubble::GetBulletHit},
        {Any, 0, BubbleRainbow::GetBulletHit},
        {AnyHit, 0, Glass::GetBulletHit},
        {AnyHit, 0, Lava::GetBulletHit},
    };
}

}
