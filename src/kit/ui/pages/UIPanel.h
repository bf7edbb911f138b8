#pragma once

#include "engine/scene/Component.h"
#include "kit/Kit.h"

namespace Zerith
{

// A part of the screen that shows and hides itself with a clip and a sound. It is visible while its object is active.
class UIPanel : public Component
{
public:
    static constexpr std::string_view panelShow = "PanelShow";
    static constexpr std::string_view panelHide = "PanelHide";

    // How many panels are showing or hiding themselves. While there is one, page changes are refused.
    static int uiAnimation() { return _uiAnimation; }

    // Page changes do not hide a frozen panel. Enabling the panel thaws it.
    bool freez = false;

    // A request made while the panel is still moving follows that move.
    void SetVisible(bool visible, bool immediate = false);
    bool isPlaying() const { return _isPlaying; }

protected:
    void OnEnable() override { freez = false; }

private:
    Coroutine Play(bool visible);
    Coroutine Animate(bool visible);
    void SetPlaying(bool value);

    static inline int _uiAnimation = 0;
    bool _isPlaying = false;
};

}
