/*
 * Lets the serializer read and write a hexa as one short text, by giving its ValuePacker
 * specialization these two conversions.
 */
#pragma once

#include "game/Game.h"
#include "game/field/Hexa.h"
#include "kit/serialization/ValuePacker.h"

namespace Hexpop
{

// "3x5".
struct HexaValuePacker
{
    static constexpr char separator = 'x';

    static void PackValue(const hexa& value, Writer& writer);
    static hexa UnpackValue(const TextEntry& entry);
};

}

template <>
struct Zerith::ValuePacker<Hexpop::hexa> : Hexpop::HexaValuePacker
{
};
