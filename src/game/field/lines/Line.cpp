/*
 * Turns a list of points into a mesh. The methods that edit points, thickness or loop raise a
 * flag, and LateUpdate rebuilds when it is set, so many edits in a frame cost one rebuild. Refresh
 * empties the mesh and fills it by type: a thread shares vertices between neighbouring quads along
 * a smoothed path, while chains and bricks use four vertices a quad and the raw points. Writing a
 * public field raises no flag, so it takes effect at the next rebuild.
 */
#include "game/field/lines/Line.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace Hexpop
{

namespace
{

// In thicknesses. Where a line folds back on itself a true mitre has no end.
constexpr float maxMiterWidth = 4;

// Evaluates a cubic curve by repeated interpolation: three blends, then two, then one. It gives a
// at t = 0 and d at t = 1, while b and c only pull on it.
Vector2 Bezier(Vector2 a, Vector2 b, Vector2 c, Vector2 d, float t)
{
    const Vector2 middle = Lerp(b, c, t);
    return Lerp(Lerp(Lerp(a, b, t), middle, t), Lerp(middle, Lerp(c, d, t), t), t);
}

// From a thread's point to its right edge, for a thickness of 1. The arguments are unit vectors to the neighbours.
Vector2 MiterOffset(Vector2 back, Vector2 ahead)
{
    // A repeated point gives no direction.
    if (back == Vector2::zero)
        back = -ahead;
    else if (ahead == Vector2::zero)
        ahead = -back;

    // Half a thickness is stretched by the corner's sharpness. A straight joint has dot 1 and
    // offset 0.5, a right angle has dot 0.71 and offset 0.71. The floor of 1/4 on the dot limits
    // the offset to 2, which is 4 from edge to edge.
    const Vector2 side = back.Perpendicular();
    const Vector2 along = (back - ahead).normalized();
    if (along == Vector2::zero)
        return side / 2;
    const Vector2 bisector = along.Perpendicular();
    return bisector / (2 * std::max(Dot(side, bisector), 1 / maxMiterWidth));
}

Vector3 DirectionNormal(Vector2 direction)
{
    // The sign of the angle is dropped, so 30 and -30 degrees both store 120 degrees, about 2.09
    // radians.
    return {0, 0, (std::abs(direction.angle()) + 90) * degreesToRadians};
}

// Two triangles over the mesh's last four vertices.
void CloseQuad(Mesh& mesh)
{
    // The vertices must come as two pairs, near then far, with the same side first in both. The
    // triangles share the diagonal and wind the same way. In a thread the near pair also belongs
    // to the quad before.
    const int first = static_cast<int>(mesh.vertices.size()) - 4;
    mesh.triangles.insert(mesh.triangles.end(), {first + 2, first + 1, first, first + 1, first + 2, first + 3});
}

}

EnumNames<Line::ConnectionType> NamesOf(Line::ConnectionType)
{
    using enum Line::ConnectionType;
    return {{"Thread", Thread}, {"Chain", Chain}, {"Brick", Brick}};
}

void Line::AddPoint(Vector2 point)
{
    _points.push_back(point);
    changed = true;
}

void Line::ChangePoint(int index, Vector2 point)
{
    // Writing an equal point raises no flag, so a caller may repeat the same position each frame
    // without causing a rebuild.
    if (index < 0 || index >= std::ssize(_points) || _points[index] == point)
        return;
    _points[index] = point;
    changed = true;
}

void Line::Clear()
{
    _points.clear();
    changed = true;
}

void Line::SetThickness(float value)
{
    // The |= keeps a change that is already pending; a plain assignment would drop it when the
    // value stays the same.
    changed |= std::exchange(_thickness, value) != value;
}

void Line::SetLoop(bool value)
{
    changed |= std::exchange(_loop, value) != value;
}

const std::shared_ptr<Mesh>& Line::mesh()
{
    // The mesh is created once and refilled in place, so whoever holds the pointer sees later
    // rebuilds.
    if (!_mesh)
        _mesh = std::make_shared<Mesh>("Line_" + object().name);
    return _mesh;
}

void Line::Refresh()
{
    // Clearing the flag here also spares LateUpdate a second build after a direct call.
    changed = false;
    Mesh& target = *mesh();
    target.vertices.clear();
    target.triangles.clear();
    target.uvs.clear();
    target.normals.clear();

    // One point has no direction, so with fewer than two the mesh stays empty and the old shape
    // disappears.
    if (_points.size() >= 2)
    {
        if (type == ConnectionType::Thread)
            RefreshThread(target);
        else
            RefreshBrick(target);
    }
    if (MeshFilter* const filter = object().Peek<MeshFilter>())
        filter->mesh = _mesh;
}

Vector2 Line::GetPoint(int index, std::span<const Vector2> list) const
{
    if (list.size() < 2)
        return list.empty() ? Vector2::zero : list.front();
    // For an open list of (0,0) and (2,0), index -1 gives (-2,0) and index 2 gives (4,0). The end
    // joints then count as straight, and the ribbon's ends are cut square.
    if (index < 0)
        return _loop ? list.back() : 2 * list.front() - list[1];
    if (index >= std::ssize(list))
        return _loop ? list.front() : 2 * list.back() - list[list.size() - 2];
    return list[index];
}

void Line::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("type", type);
    fields("smooth", smooth);
    fields("smoothPower", smoothPower);
    fields("directionNormals", directionNormals);
    fields("tileY", tileY);
    fields("Thickness", _thickness);
    fields("loop", _loop);
    fields("points", _points);
}

void Line::LateUpdate()
{
    if (changed)
        Refresh();
}

std::vector<Vector2> Line::SmoothedPoints() const
{
    // Tangents exist only at inner points, so two points could give nothing but a straight line.
    if (smooth < 2 || _points.size() < 3)
        return _points;

    // The ends have none, and neither has a point that lies straight between its neighbours.
    std::vector<Vector2> tangents(_points.size());
    for (std::size_t i = 1; i + 1 < _points.size(); ++i)
    {
        const Vector2 ahead = _points[i + 1] - _points[i];
        const Vector2 bisector = ((_points[i - 1] - _points[i]).normalized() + ahead.normalized()).normalized();
        const Vector2 tangent = -bisector.Perpendicular();
        // The perpendicular of the bisector can point either way along the path. The sign turns it
        // towards the next point, which the curve relies on when it adds the handle at one end and
        // subtracts it at the other.
        tangents[i] = tangent * Sign(Dot(tangent, ahead));
    }

    std::vector<Vector2> smoothed;
    for (std::size_t i = 0; i + 1 < _points.size(); ++i)
    {
        const Vector2 from = _points[i];
        const Vector2 to = _points[i + 1];
        const float handle = Distance(from, to) * smoothPower;
        // Each segment leaves out its own end, which the next one supplies, and the last point is
        // added after the loop. Three points with smooth at 4 give 2 * 4 + 1 = 9.
        for (int piece = 0; piece < smooth; ++piece)
        {
            const float t = static_cast<float>(piece) / static_cast<float>(smooth);
            smoothed.push_back(Bezier(from, from + tangents[i] * handle, to - tangents[i + 1] * handle, to, t));
        }
    }
    smoothed.push_back(_points.back());
    return smoothed;
}

void Line::RefreshThread(Mesh& target) const
{
    const std::vector<Vector2> path = SmoothedPoints();
    float length = 0;
    // It reads length by reference, so length must be advanced before each call. The first rung
    // has no partner yet, and closes no quad.
    const auto addRung = [&](Vector2 left, Vector2 right, Vector2 direction) {
        target.vertices.insert(target.vertices.end(), {left, right});
        target.uvs.insert(target.uvs.end(), {{1, length}, {0, length}});
        if (directionNormals)
            target.normals.insert(target.normals.end(), 2, DirectionNormal(direction));
        if (target.vertices.size() >= 4)
            CloseQuad(target);
    };

    for (int i = 0; i < std::ssize(path); ++i)
    {
        const Vector2 point = path[i];
        const Vector2 back = (GetPoint(i - 1, path) - point).normalized();
        const Vector2 ahead = (GetPoint(i + 1, path) - point).normalized();
        const Vector2 offset = MiterOffset(back, ahead) * _thickness;
        if (i > 0)
            length += Distance(path[i - 1], point);
        addRung(point - offset, point + offset, ahead - back);
    }
    if (_loop)
    {
        length += Distance(path.back(), path.front());
        // The first rung is repeated as new vertices, because its texture coordinate must now be
        // the full length and not 0. The positions are passed by value, since the insert may move
        // the vector's storage.
        addRung(target.vertices[0], target.vertices[1], path.front() - path.back());
    }

    // The total is known only now. At distance 2 of 8 with tileY at 4 the coordinate is 1, and a
    // path without length gets 0 instead of a division by zero.
    for (Vector2& uv : target.uvs)
        uv.y = length > 0 ? uv.y / length * tileY : 0;
}

void Line::RefreshBrick(Mesh& target) const
{
    const bool chain = type == ConnectionType::Chain;
    // Here i is the end of a segment. Five points give 4 quads as a chain, 5 when looped, since
    // index 0 then joins the last point to the first. As bricks they give 2, at i = 1 and 3,
    // looped or not.
    for (int i = chain && _loop ? 0 : 1; i < std::ssize(_points); i += chain ? 1 : 2)
    {
        const Vector2 from = GetPoint(i - 1, _points);
        const Vector2 to = _points[i];
        const Vector2 offset = (to - from).Perpendicular().normalized() * (_thickness / 2);
        target.vertices.insert(target.vertices.end(), {from + offset, from - offset, to + offset, to - offset});
        target.uvs.insert(target.uvs.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        CloseQuad(target);
    }
}

}
