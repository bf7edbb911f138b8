#pragma once

#include "game/field/obstacles/Obstacle.h"
#include "kit/utilities/math/Shape2D.h"

namespace Hexpop
{

// An obstacle that is a circle or a polygon, drawn as an outline.
class ObstaclePolygon final : public Obstacle
{
public:
    float TrimmablePositionY() const override;
    bool IsUniqueContent() const override { return true; }

    VariableTypes GetVariblesTypes() const override;
    void SetupVariable(const ContentDesignVariable& variable) override;
    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

    bool circle = false;
    float radius = 1;
    Shape2D shape;
    // From the level. It applies to the shape and then to the body, so the size grows with its square.
    float scale = 1;
    // For level editors; play does not use it.
    Color editorColor = Color::white;

private:
    Ref<SpaceMonitorObject> EmitBody() override;
};

}
