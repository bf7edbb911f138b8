#pragma once

#include "engine/core/Vector.h"
#include "kit/Kit.h"

#include <functional>
#include <vector>

namespace Vantra
{
class Transform;
}

namespace Zerith
{

enum class ControlMode
{
    None,
    ShipSelected
};

// Something in the world that can be tapped. It must be a shared-owned Object too.
class IClickable
{
public:
    virtual ~IClickable() = default;

    virtual Vector2 position() const = 0;
    virtual void OnClick(ControlMode mode) = 0;
    virtual bool IsAvaliableForClick(ControlMode mode) const = 0;
};

// The tappable items of a space. It does not own them.
class Clickables
{
public:
    void Set(const Ref<IClickable>& item);
    void Remove(const IClickable* item);
    // Drops those that are gone.
    void Vacuum();

    // Both choose the nearest available item within a tenth of `camSize`, the view's half height.
    void Click(Vector2 position, float camSize) const;
    template <class C>
    Ref<C> Cast(Vector2 position, float camSize) const
    {
        const auto isC = [](IClickable& item) { return dynamic_cast<C*>(&item) != nullptr; };
        return Nearest(position, camSize, isC).template As<C>();
    }

    ControlMode controlMode = ControlMode::None;

private:
    Ref<IClickable> Nearest(Vector2 position, float camSize, bool (*accepts)(IClickable&)) const;

    std::vector<Ref<IClickable>> all;
};

// Makes a scene object tappable.
class TransformClickable : public Object, public IClickable
{
public:
    TransformClickable(Ref<Transform> transform, std::function<void(ControlMode)> onClick)
        : transform(std::move(transform)), onClick(std::move(onClick))
    {
    }

    Vector2 position() const override;
    void OnClick(ControlMode mode) override;
    bool IsAvaliableForClick(ControlMode mode) const override;

    Ref<Transform> transform;
    std::function<bool(ControlMode)> isAvaliableForClick;
    std::function<void(ControlMode)> onClick;
};

}
