#pragma once

#include "game/field/bubbles/ColoredBubble.h"

namespace Hexpop
{

// A coloured bubble whose colour is hidden until a shot touches it.
class Ice final : public ColoredBubble
{
public:
    bool covered() const { return _covered; }
    void Uncover();

    BubbleMaterialProperty GetMaterialProperty() const override;
    bool FilterCollision(const Bubble& other) override;
    Color GetColor() const override;

private:
    void OnStartDestroying() override { Uncover(); }

    bool _covered = true;
};

}
