#pragma once

#include "game/level/content/ContentTraits.h"
#include "game/level/content/HexaSlotContent.h"

namespace Hexpop
{

// Something fixed in the field that bubbles bounce off. When it is trimmed it slides out to its own side.
class Obstacle : public HexaSlotContent, public ITrimmable
{
public:
    float TrimmablePositionY() const override { return position().y; }
    bool IsTrimmed() const override { return trimmed; }
    void Trim() override;
    bool CanBeTrimmed() const override { return true; }

    std::type_index GetContentBaseType() const override { return typeid(Obstacle); }
    // Unlike other slot content it is moved by the linker, not by the physics.
    bool IsSuitableForJob(const IJob&) const override { return true; }

private:
    Coroutine Trimming();

    bool trimmed = false;
};

}
