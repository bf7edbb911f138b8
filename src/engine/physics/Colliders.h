#pragma once

#include "engine/physics/Collider.h"

// The shapes of collider. Each is centred on its object, and measured in the object's local units.
namespace Vantra
{

// Follows the larger of the two scales.
class CircleCollider final : public Collider
{
public:
    explicit CircleCollider(float radius = 0.5f) : _radius(radius) {}

    float radius() const { return _radius; }
    void SetRadius(float value);

    void Describe(Fields& fields) override;

private:
    Outline ScaledOutline(Vector2 scale) const override;

    float _radius;
};

class BoxCollider final : public Collider
{
public:
    explicit BoxCollider(Vector2 size = Vector2::one) : _size(size) {}

    Vector2 size() const { return _size; }
    void SetSize(Vector2 value);

    void Describe(Fields& fields) override;

private:
    Outline ScaledOutline(Vector2 scale) const override;
    Outline SolidOutline(Vector2 scale) const override;

    Vector2 _size;
};

// Convex or concave, of either winding; it must not cross itself.
class PolygonCollider final : public Collider
{
public:
    explicit PolygonCollider(std::vector<Vector2> points = {}) : _points(std::move(points)) {}

    const std::vector<Vector2>& points() const { return _points; }
    void SetPoints(std::vector<Vector2> value);

    void Describe(Fields& fields) override;

private:
    Outline ScaledOutline(Vector2 scale) const override;

    std::vector<Vector2> _points;
};

}
