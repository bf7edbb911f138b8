#pragma once

#include "engine/ui/CanvasState.h"

namespace Vantra
{

// Fades its object and everything below it, or takes them out of the pointer's reach.
class CanvasGroup final : public CanvasModifier
{
public:
    float alpha = 1;
    // Off: the controls below still catch pointers but do not respond.
    bool interactable = true;
    // Off: pointers go through.
    bool blocksRaycasts = true;

    void Modify(CanvasState& state) const override;
    void Describe(Fields& fields) override;
};

}
