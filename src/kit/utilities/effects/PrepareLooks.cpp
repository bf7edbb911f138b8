#include "kit/utilities/effects/PrepareLooks.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "kit/ui/behaviours/ContentAnimator.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Zerith
{

namespace
{

// What the clips make of an object's scale, as multiples of the scale it has now.
struct Reach
{
    float lowest = 1;
    float highest = 1;
    // Where a text is drawn sharp: where it is without the clips, where each leaves it, and where it is first drawn,
    // a frame into one, before it is seen to change.
    std::vector<float> sharp{1};

    void Join(const Reach& other)
    {
        lowest = std::min(lowest, other.lowest);
        highest = std::max(highest, other.highest);
        sharp.insert(sharp.end(), other.sharp.begin(), other.sharp.end());
    }

    // For an object below one with this reach.
    Reach Within(const Reach& outer) const
    {
        Reach inner{lowest * outer.lowest, highest * outer.highest, {}};
        for (const float scale : sharp)
        {
            for (const float outerScale : outer.sharp)
                inner.sharp.push_back(scale * outerScale);
        }
        std::ranges::sort(inner.sharp);
        inner.sharp.erase(std::unique(inner.sharp.begin(), inner.sharp.end()), inner.sharp.end());
        return inner;
    }
};

std::map<const SceneObject*, Reach> ReachesOfClips(const SceneObject& root)
{
    // As the frames run, or before they do what the window aims for, or else what most displays show.
    constexpr int usualFrameRate = 60;
    const int frameRate = Application::targetFrameRate();
    const float frameSeconds = Time::typicalDeltaTime() > 0
                                   ? Time::typicalDeltaTime()
                                   : 1.f / static_cast<float>(frameRate > 0 ? frameRate : usualFrameRate);
    std::map<const SceneObject*, Reach> reaches;
    for (const auto& animator : root.GetAllInChildren<ContentAnimator>(Inactive::Include))
    {
        for (const auto& [name, clip] : animator->clips)
        {
            if (!clip)
                continue;
            for (const Track& track : clip->tracks())
            {
                const auto span = track.SpanOfScale(frameSeconds);
                const auto target = span ? animator->object().Find(track.target()) : nullptr;
                if (!target)
                    continue;
                // One that is shrunk to nothing until it plays tells nothing of its sizes.
                const Vector2 scale = target->transform().localScale();
                const float present = std::max(std::abs(scale.x), std::abs(scale.y));
                if (present <= 0)
                    continue;
                const Reach reach{span->lowest / present,
                                  span->highest / present,
                                  {1, span->last / present, span->firstDrawn / present}};
                const auto [entry, isNew] = reaches.try_emplace(target.Get(), reach);
                if (!isNew)
                    entry->second.Join(reach);
            }
        }
    }
    return reaches;
}

// The reaches of the object and of those above it, up to `root`, together.
Reach ReachOf(const SceneObject& object, const SceneObject& root, const std::map<const SceneObject*, Reach>& reaches)
{
    Reach reach;
    for (const Transform* each = &object.transform(); each; each = each->parent())
    {
        if (const auto found = reaches.find(&each->object()); found != reaches.end())
            reach = reach.Within(found->second);
        if (&each->object() == &root)
            break;
    }
    return reach;
}

}

void DropPreparedLooks()
{
    Sprite::DropPrepared();
    Font::DropPrepared();
}

void PrepareLooks(const SceneObject& root, std::span<const std::string> texts, const Transform* parent)
{
    const auto reaches = ReachesOfClips(root);
    // Where the root's parent, if any, stands in the world, to be replaced by `parent`.
    const Transform* const holder = root.transform().parent();
    const Affine fromHolder = holder ? holder->LocalToWorld().Inverse() : Affine();
    const auto toPixelsOf = [&](const SceneObject& object) {
        return parent ? Canvas::LocalToScreen(parent->object()) * fromHolder * object.transform().LocalToWorld()
                      : Canvas::LocalToScreen(object);
    };
    const auto prepare = [&](const auto& drawn, const auto& how) {
        for (const auto& each : drawn)
        {
            const SceneObject& object = each.template As<Component>()->object();
            how(*each, toPixelsOf(object), ReachOf(object, root, reaches));
        }
    };

    prepare(root.GetAllInChildren<SpriteRenderer>(Inactive::Include),
            [](const SpriteRenderer& renderer, const Affine& toPixels, const Reach& reach) {
                renderer.PrepareScales(toPixels, reach.lowest, reach.highest);
            });
    prepare(root.GetAllInChildren<ParticleSystem>(Inactive::Include),
            [](const ParticleSystem& system, const Affine& toPixels, const Reach& reach) {
                system.PrepareScales(toPixels, reach.lowest, reach.highest);
            });
    for (const auto& trail : root.GetAllInChildren<TrailRenderer>(Inactive::Include))
        trail->PrepareScales();
    prepare(root.GetAllInChildren<Label>(Inactive::Include),
            [&](const Label& label, const Affine& toPixels, const Reach& reach) {
                for (const float scale : reach.sharp)
                {
                    label.PrepareScales(label.text(), toPixels, reach.lowest, reach.highest, scale);
                    for (const std::string& text : texts)
                        label.PrepareScales(text, toPixels, reach.lowest, reach.highest, scale);
                }
            });
}

}
