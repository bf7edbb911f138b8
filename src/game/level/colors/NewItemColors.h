#pragma once

#include "engine/core/Color.h"
#include "game/Game.h"
#include "kit/serialization/Storage.h"

namespace Hexpop
{

// A row of the colour table.
struct NewItemColor : ISerializable
{
    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    int ID = 0;
    Color color;
};

// The colour table of the content. Play takes its colours from RealColors instead.
namespace NewItemColors
{
Storage<NewItemColor>& storage();
}

}
