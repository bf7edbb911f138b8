#pragma once

#include "engine/core/Vector.h"
#include "game/Game.h"

#include <optional>
#include <string>

namespace Vantra
{
class Label;
class RectTransform;
}

namespace Zerith
{
class ButtonBinder;
class UIPanel;
}

namespace Hexpop
{

// The panel "ScreenHint": a text bubble with an arrow to a mark on something in the field. Positions are in the world.
class ScreenHint
{
public:
    // Nothing when the scene lacks the panel or one of its parts.
    static std::optional<ScreenHint> Find();

    void Show(std::string message, Vector2 target) const;
    void Hide() const;
    // A change of page may have hidden it.
    bool IsShown() const;

    // One frame's move. The text bubble keeps to the side of the target on which the middle of the view is.
    void Follow(Vector2 target, float viewY) const;

    // One frame's move of the arrow into the text bubble. True when it is in.
    bool Retract() const;

    Ref<ButtonBinder> closeButton;

private:
    // Turns the arrow along the span, from the text bubble, and makes it as long.
    void StretchArrow(Vector2 span) const;

    Ref<UIPanel> panel;
    Ref<RectTransform> arrow;
    Ref<RectTransform> focus;
    Ref<RectTransform> bubble;
    Ref<Label> text;
};

}
