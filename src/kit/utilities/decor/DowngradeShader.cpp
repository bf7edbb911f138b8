/*
 * Counts slow frames in a row and, once there are too many, switches itself off and puts its
 * material on the object's Renderer and Graphic, whichever it has.
 */
#include "kit/utilities/decor/DowngradeShader.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "kit/runtime/time/FPSMonitor.h"

namespace Zerith
{

namespace
{

constexpr float targetFPS = 10;
constexpr int slowFramesTolerated = 5;

}

void DowngradeShader::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("material", material);
}

void DowngradeShader::Update()
{
    float fps = 0;
    // A frame above the target, or one without a reading, starts the count again. The sixth slow
    // frame in a row brings the change.
    counter = FPSMonitor::GetFPS(fps) && fps <= targetFPS ? counter + 1 : 0;
    if (counter <= slowFramesTolerated)
        return;

    SetEnabled(false);
    if (const auto drawn = object().Get<Renderer>())
        drawn->material = material;
    if (const auto graphic = object().Get<Graphic>())
        graphic->material = material;
}

}
