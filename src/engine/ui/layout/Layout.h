#pragma once

#include "engine/ui/RectTransform.h"

namespace Vantra
{

enum class Axis
{
    Horizontal,
    Vertical
};

constexpr float& Along(Vector2& vector, Axis axis)
{
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

constexpr float Along(const Vector2& vector, Axis axis)
{
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

// The room that an element asks for along one axis.
struct Extent
{
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// Widths are settled before heights, because the height of a text depends on its width.
namespace Layout
{

// By the object's LayoutElement, else by its layout group or text, else the size it has.
Extent Measure(const RectTransform& rect, Axis axis);

// Lays out the object and what is switched on below it at once, also while it is inactive.
void Rebuild(const SceneObject& object);

// Lays out again whatever has changed. The frame loop calls it at the end of each frame.
void Refresh();

}

// A component that sets the rectangle of its object or those of its children.
class LayoutController : public Component
{
public:
    virtual void Arrange(Axis axis) = 0;

    // Whether anything that it reads or sets is not as it was at the last Settle.
    bool IsDirty() const;
    void Settle();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Nothing reports its changes: comparing these costs less than that would, and cannot be forgotten.
    struct Inputs
    {
        const SceneObject* object = nullptr;
        Vector2 position;
        Vector2 size;
        std::array<float, 6> wishes{};
        unsigned textRevision = 0;

        static Inputs Of(const RectTransform& rect);
        bool operator==(const Inputs&) const = default;
    };

    template <class Visitor>
    void VisitInputs(Visitor visit) const;

    std::vector<Inputs> settled;
};

}
