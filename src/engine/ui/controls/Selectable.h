#pragma once

#include "engine/ui/CanvasState.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"

namespace Vantra
{

// Base of the controls. It swells under the mouse, gives way when pressed and is greyed when not interactable, all
// without touching its transform or colours, which stay free for clips.
class Selectable : public CanvasModifier, public IPointerHandler
{
public:
    bool interactable = true;
    // Whether it swells and gives way.
    bool feedback = true;
    Color disabledTint{0.85f, 0.85f, 0.9f, 0.5f};

    // Running, `interactable`, and in no canvas group that says otherwise.
    bool IsInteractable() const;

    void Modify(CanvasState& state) const override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnHover(bool value) override { hovered = value; }

    void Describe(Fields& fields) override;

protected:
    void OnDisable() override;
    void Update() override;

private:
    bool pressed = false;
    bool hovered = false;
    // From -1, pressed, to 1.
    float swell = 0;
};

}
