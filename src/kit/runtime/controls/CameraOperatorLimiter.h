#pragma once

#include "engine/core/Vector.h"
#include "kit/Kit.h"

namespace Zerith
{

class CameraOperator;
class Space;
class SpaceCamera;

// Keeps a camera operator's view within bounds. `viewSize` is the view's full width and height.
class CameraOperatorLimiter
{
public:
    virtual ~CameraOperatorLimiter() = default;

    virtual void Initialize(Space&) {}
    // False when the position is within the hard limits, and `cropped` is not to be used.
    virtual bool CropPosition(Vector2 position, Vector2& cropped, Vector2 viewSize) = 0;
    // How far the view is beyond the soft limits, from which it drifts back.
    virtual Vector2 GetOffset(Vector2 position, Vector2 viewSize) = 0;
    virtual float CropZoom(float size) = 0;
    // The size that the view drifts to when it is let go.
    virtual float GetZoomTarget(float size) = 0;
    virtual void SetupCamera(SpaceCamera& camera) = 0;

    Ref<SpaceCamera> camera() const;

    Ref<CameraOperator> cameraOperator;
};

}
