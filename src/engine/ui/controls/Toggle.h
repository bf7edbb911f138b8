#pragma once

#include "engine/core/Event.h"
#include "engine/ui/controls/Selectable.h"

namespace Vantra
{

class Toggle final : public Selectable
{
public:
    // For changes by the player and by code alike.
    Event<bool> onValueChanged;
    // Optional: active while the toggle is on.
    Ref<SceneObject> checkmark;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool value);

    void OnPointerClick(const PointerEvent&) override;
    void Describe(Fields& fields) override;

private:
    void Awake() override { ShowState(); }
    void ShowState();

    bool _isOn = false;
};

}
