#pragma once

#include "engine/core/Color.h"
#include "game/Game.h"

#include <string>

// What a kind of bubble, or of modifier, may be besides.
namespace Hexpop
{

// While it is loaded in the gun, the background takes its colour.
class IDecorator
{
public:
    virtual ~IDecorator() = default;
    virtual Color GetDecorColor() = 0;
};

// A modifier that holds a structure up.
class IBubbleGlue
{
public:
    virtual ~IBubbleGlue() = default;
};

// A bubble that sends out flying tokens when it is destroyed.
class INodeBubble
{
public:
    virtual ~INodeBubble() = default;
    // The token's template.
    std::string nodeEffectID;
};

// A shot that goes off on the first bubble it touches.
class IBoosterBullet
{
public:
    virtual ~IBoosterBullet() = default;
};

}
