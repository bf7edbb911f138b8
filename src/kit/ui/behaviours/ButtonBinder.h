#pragma once

#include "engine/scene/AuthoredEvent.h"
#include "kit/runtime/content/Behaviour.h"

namespace Vantra
{
class Button;
}

namespace Zerith
{

// Takes over the clicks of the button on its object. A click that the input lock lets through, by the binder's ID,
// fires `onClick` and plays the clip and the sound "OnClick".
class ButtonBinder : public Behaviour
{
public:
    AuthoredEvent<> onClick;

    void OnClick();

    // False without a button.
    bool interactable() const;
    void SetInteractable(bool value);
    // As interactable, but there must be a button.
    bool Active() const;

    void Initialize() override;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Ref<Button> button() const;
};

// The answer of a control to a press: the clip and the sound "OnClick", where its object has them.
void PlayClickFeedback(const SceneObject& control);

}
