#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <deque>

namespace Vantra
{

// A ribbon along the path that the object took lately. It starts at the object and fades out towards its end.
// Its colour is the start colour; SetColor sets both ends.
class TrailRenderer final : public Renderer
{
public:
    // How long a point of the path lasts, in scaled seconds.
    float time = 0.3f;
    // In world units.
    float startWidth = 0.2f;
    float endWidth = 0;
    float minVertexDistance = 0.05f;
    // The start colour when not set.
    std::optional<Color> endColor;
    // x across, y along. Null gives a flat ribbon.
    std::shared_ptr<Sprite> texture;

    void SetColor(Color value) override;

    void Clear() { points.clear(); }
    // Rasterises the texture ahead for every size it can be drawn at, since that follows the length of the trail.
    void PrepareScales() const;
    int pointCount() const { return static_cast<int>(points.size()); }

    void Describe(Fields& fields) override;

private:
    struct Point
    {
        Vector2 position;
        float bornAt = 0;
    };

    void LateUpdate() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

    // Newest first.
    std::deque<Point> points;
    VertexStream stream;
};

}
