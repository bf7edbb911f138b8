#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

namespace Vantra
{

class DrawList;

// Something with a place in the drawing order: by layer, then by order, then the older behind the newer.
class Drawable : public Component
{
public:
    Drawable();

    int sortingLayer = 0;
    int sortingOrder = 0;

    bool IsDrawnBefore(const Drawable& other) const;

    // Adds every running drawable that may be in view, back to front.
    static void DrawAll(DrawList& list);
    // Makes the drawables of `root` and below, which is outside the scene, as new as if they were made now, one after
    // another as a copy makes them: for a copy made ahead of its use.
    static void Renew(const SceneObject& root);

    void Describe(Fields& fields) override;

protected:
    // It must not add, remove, enable or disable anything.
    virtual void Draw(DrawList& list) = 0;

    // With bounds, a drawable that rests out of view costs next to nothing. Without, it is asked in every frame.
    virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
    void InvalidateBounds();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override { InvalidateBounds(); }

private:
    std::uint64_t serial;
    // Its place in the list of running drawables.
    std::optional<std::size_t> slot;
};

}
