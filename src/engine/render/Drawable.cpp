#include "engine/render/Drawable.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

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
        bool stale = true;
    };

    std::vector<Entry> entries;
    std::vector<Drawable*> visible;
    std::uint64_t lastSerial = 0;
};

}

Drawable::Drawable() : serial(++ProcessWide<Running>().lastSerial)
{
    WatchTransform();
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
    for (auto& [drawable, bounds, stale] : running.entries)
    {
        if (stale)
        {
            stale = false;
            bounds = drawable->LocalBounds();
            if (bounds)
                bounds = BoundsOf(*bounds, drawable->transform().LocalToWorld());
        }
        if (!bounds || bounds->Overlaps(view))
            running.visible.push_back(drawable);
    }

    std::ranges::sort(running.visible, &Drawable::IsDrawnBefore, [](Drawable* each) -> Drawable& { return *each; });
    for (Drawable* const drawable : running.visible)
        Guarded([&] { drawable->Draw(list); });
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
        ProcessWide<Running>().entries[*slot].stale = true;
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
