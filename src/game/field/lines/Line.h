#pragma once

#include "engine/render/Mesh.h"
#include "game/Game.h"
#include "kit/runtime/content/BaseBehaviour.h"

#include <span>

namespace Hexpop
{

// Draws a polyline, given in its object's local space, through the object's MeshFilter.
class Line final : public BaseBehaviour
{
public:
    enum class ConnectionType
    {
        // One ribbon with mitred joints.
        Thread,
        // A quad for each segment.
        Chain,
        // A quad for every second segment.
        Brick
    };

    ConnectionType type = ConnectionType::Thread;
    // Into how many pieces a thread's segments are cut to round it off; below 2 they stay straight.
    int smooth = 0;
    // The length of the curve's handles, as a fraction of the segment.
    float smoothPower = 0.33f;
    // Writes the thread's direction at each vertex, in radians, into the z of its normal.
    bool directionNormals = false;
    // How often the texture repeats along a thread.
    float tileY = 1;

    const std::vector<Vector2>& points() const { return _points; }
    void AddPoint(Vector2 point);
    // Does nothing for an index out of range.
    void ChangePoint(int index, Vector2 point);
    void Clear();

    float thickness() const { return _thickness; }
    void SetThickness(float value);
    bool loop() const { return _loop; }
    void SetLoop(bool value);

    const std::shared_ptr<Mesh>& mesh();
    // Rebuilds the mesh now. Otherwise that happens once in a frame in which something changed.
    void Refresh();

    // Beyond either end of the list: the other end of a loop, or else the last segment continued.
    Vector2 GetPoint(int index, std::span<const Vector2> list) const;

    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    std::vector<Vector2> SmoothedPoints() const;
    void RefreshThread(Mesh& target) const;
    void RefreshBrick(Mesh& target) const;

    std::vector<Vector2> _points;
    float _thickness = 1;
    bool _loop = false;
    bool changed = true;
    std::shared_ptr<Mesh> _mesh;
};

EnumNames<Line::ConnectionType> NamesOf(Line::ConnectionType);

}
