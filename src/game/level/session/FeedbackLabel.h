#pragma once

#include "game/Game.h"

#include <string>

namespace Vantra
{
class SceneObject;
}

namespace Hexpop
{

// The praise that flashes over the field. Without its label in the scene it shows nothing.
class FeedbackLabel
{
public:
    // Finds the label and hides it, with the pictures of everything it can say made ahead.
    void Bind();

    void Show(const std::string& text) const;
    // A word of praise.
    void Show() const;

private:
    Ref<SceneObject> label;
};

}
