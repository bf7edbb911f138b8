#include "engine/render/Drawable.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace Vantra
{

namespace
{

// A tall stage has thousands of sprites out of view. Their bounds lie side by side here, so that passing over them
// touches none of their objects.
struct Running
{
    struct Entry
    {
        Drawable* drawable = nullptr;
        // In the world.
        std::optional<Rect> bounds;
        bool moved = true;
        bool measured = false;
        bool inView = false;
    };

    struct Visible
    {
        // What IsDrawnBefore compares, copied so that sorting touches no object.
        std::tuple<int, int, std::uint64_t> order;
        Drawable* drawable;

        bool operator==(const Visible&) const = default;
    };

    std::vector<Entry> entries;
    std::vector<Visible> visible;
    // Mostly the same things are in view from one frame to the next, in the same order, and then the sorting stands.
    std::vector<Visible> lastVisible;
    std::vector<Visible> sorted;
    std::uint64_t lastSerial = 0;
};

}

Drawable::Drawable() : serial(++ProcessWide<Running>().lastSerial)
{
    WatchTransform();
}

void Drawable::Renew(const SceneObject& root)
{
    for (const auto& drawable : root.GetAllInChildren<Drawable>(Inactive::Include))
        drawable->serial = ++ProcessWide<Running>().lastSerial;
}

bool Drawable::IsDrawnBefore(const Drawable& other) const
{
    return std::tie(sortingLayer, sortingOrder, serial) <
           std::tie(other.sortingLayer, other.sortingOrder, other.serial);
}

void Drawable::DrawAll(DrawList& list)
{
    Running& running = ProcessWide<Running>();
    const Rect view = BoundsOf(list.viewport(), list.worldToPixels().Inverse());

    running.visible.clear();
    for (auto& [drawable, bounds, moved, measured, inView] : running.entries)
    {
        // What moves about in view would have to be measured in every frame. It is simply drawn until it comes to rest.
        const bool movesInView = moved && inView;
        if (std::exchange(moved, false))
            measured = false;
        if (!movesInView && !std::exchange(measured, true))
        {
            bounds = drawable->LocalBounds();
            if (bounds)
                bounds = BoundsOf(*bounds, drawable->transform().LocalToWorld());
        }
        inView = movesInView || !bounds || bounds->Overlaps(view);
        if (inView)
            running.visible.push_back({{drawable->sortingLayer, drawable->sortingOrder, drawable->serial}, drawable});
    }

    if (running.visible != running.lastVisible)
    {
        running.sorted = running.visible;
        std::ranges::sort(running.sorted, {}, &Running::Visible::order);
    }
    std::swap(running.visible, running.lastVisible);
    for (const auto& each : running.sorted)
        Guarded([&] { each.drawable->Draw(list); });
}

void Drawable::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("sortingLayer", sortingLayer);
    fields("sortingOrder", sortingOrder);
}

void Drawable::InvalidateBounds()
{
    if (slot)
        ProcessWide<Running>().entries[*slot].moved = true;
}

void Drawable::OnEnable()
{
    auto& entries = ProcessWide<Running>().entries;
    slot = entries.size();
    entries.push_back({this});
}

void Drawable::OnDisable()
{
    auto& entries = ProcessWide<Running>().entries;
    entries[*slot] = entries.back();
    entries[*slot].drawable->slot = slot;
    entries.pop_back();
    slot.reset();
}

}
