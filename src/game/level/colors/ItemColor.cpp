/*
 * Names the colours for FieldCodec, through which ToString prints them, so a new colour needs a
 * row here to have a name.
 */
#include "game/level/colors/ItemColor.h"

namespace Hexpop
{

EnumNames<ItemColor> NamesOf(ItemColor)
{
    using enum ItemColor;
    return {{"Red", Red},         {"Green", Green},         {"Blue", Blue},
            {"Yellow", Yellow},   {"Purple", Purple},       {"Orange", Orange},
            {"Unknown", Unknown}, {"Uncolored", Uncolored}, {"Universal", Universal}};
}

std::string ToString(ItemColor color)
{
    return FieldCodec<ItemColor>::Print(color);
}

}
