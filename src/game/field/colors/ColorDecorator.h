#pragma once

#include "engine/core/Color.h"
#include "game/Game.h"
#include "kit/runtime/jobs/SelfUpdate.h"
#include "kit/runtime/spaces/GameEntity.h"

#include <optional>

namespace Vantra
{
class ColorGradient;
}

namespace Hexpop
{

class IDecorator;

// Tints the background after the bubble that was loaded last.
class ColorDecorator final : public GameEntity, public ISelfUpdate
{
public:
    // Fades to the decorator's colour, and follows it from then on.
    void SetDecorator(const Ref<IDecorator>& decorator);
    void UpdateFrame(Updater& updater) override;

private:
    struct Fade
    {
        Color from;
        Color to;
        float progress = 0;
    };

    void OnAddToSpace(Space& space) override;

    Ref<ColorGradient> background;
    // Held, since it goes on giving the colour after it has been shot and popped.
    std::shared_ptr<IDecorator> currentDecorator;
    std::optional<Fade> colorFade;
};

}
