/*
 * Reads one keyed property from content, works out its value at a given time and applies it to an
 * object. The constructor checks the keys, and ValueAt relies on there being at least one and on
 * their order. Apply turns the value into a move, scale, rotation, tint or fade, while SpanOfScale
 * samples the same curve to find how large it gets.
 */
#include "engine/animation/Track.h"

#include "engine/render/Tinted.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Vantra
{

namespace
{

void Move(Transform& transform, std::optional<float> x, std::optional<float> y)
{
    // An axis without a value keeps its present coordinate, so separate X and Y tracks can drive
    // one object together.
    const auto moved = [&](Vector2 from) { return Vector2{x.value_or(from.x), y.value_or(from.y)}; };
    if (auto* rect = dynamic_cast<RectTransform*>(&transform))
        rect->SetAnchoredPosition(moved(rect->anchoredPosition()));
    else
        transform.SetLocalPosition(moved(transform.localPosition()));
}

bool Paint(SceneObject& object, Color color)
{
    auto* tinted = object.Peek<Tinted>();
    if (tinted)
        tinted->SetColor(color);
    return tinted != nullptr;
}

bool Fade(SceneObject& object, float alpha)
{
    // A CanvasGroup takes precedence over a tint on the same object. Without one, only the alpha
    // of the tint changes and its color stays.
    if (auto* group = object.Peek<CanvasGroup>())
    {
        group->alpha = alpha;
        return true;
    }
    const auto* tinted = object.Peek<Tinted>();
    return tinted && Paint(object, tinted->color().WithAlpha(alpha));
}

}

EnumNames<Track::Property> NamesOf(Track::Property)
{
    using enum Track::Property;
    return {{"position", Position}, {"x", X},         {"y", Y},        {"scale", Scale},
            {"rotation", Rotation}, {"color", Color}, {"alpha", Alpha}};
}

Track::Track(const DataNode& node)
{
    node.AllowOnly({"target", "property", "keys"});
    if (const DataNode* path = node.Find("target"))
        _target = path->AsText();
    // Must be read before the keys, because ReadKey chooses the form of a value by the property.
    FieldCodec<Property>::Load(property, node["property"], nullptr);

    for (const DataNode& key : node["keys"].Items())
        keys.push_back(ReadKey(key));
    // Equal times pass this check, and they make the value jump at that moment.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time))
        node["keys"].Fail("needs keys in order of time");
}

Track::Key Track::ReadKey(const DataNode& node) const
{
    const auto& items = node.Items();
    if (items.size() != 2 && items.size() != 3)
        node.Fail("needs [time, value] or [time, value, ease]");

    Key key{.time = items[0].AsFloat()};
    if (property == Property::Color)
    {
        const Color color = items[1].AsColor();
        key.value = {color.r, color.g, color.b, color.a};
    }
    else if (property == Property::Position || property == Property::Scale)
    {
        const Vector2 vector = items[1].AsVector2();
        key.value = {vector.x, vector.y};
    }
    else
        key.value = {items[1].AsFloat()};

    if (items.size() == 3)
        FieldCodec<Ease>::Load(key.ease, items[2], nullptr);
    return key;
}

Track::Value Track::ValueAt(float time) const
{
    // The first key strictly after `time`. With keys at 0, 1, 1 and 2, time 1 lies between the
    // second key at 1 and the key at 2. The two times therefore always differ, and InverseLerp has
    // a span to divide by.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end())
        return previous.value;

    // The ease belongs to the key being approached, so that of the first key has no effect.
    // Between 10 at time 1 and 18 at time 3 with In, time 2 gives t = 0.125 and the value 11.
    const float t = Eased(next->ease, InverseLerp(previous.time, next->time, time));
    Value value;
    std::ranges::transform(previous.value, next->value, value.begin(),
                           [t](float from, float to) { return LerpUnclamped(from, to, t); });
    return value;
}

std::optional<Track::ScaleSpan> Track::SpanOfScale(float frameSeconds) const
{
    // Fine enough to find the top of any ease's overshoot to well within a raster step.
    constexpr int samplesPerKey = 64;
    if (property != Property::Scale)
        return std::nullopt;

    // The sign is dropped, so a mirrored scale of -2 counts as 2.
    const auto larger = [](const Value& value) { return std::max(std::abs(value[0]), std::abs(value[1])); };
    const float first = larger(keys.front().value);
    ScaleSpan span{.lowest = first,
                   .highest = first,
                   .last = larger(keys.back().value),
                   .firstDrawn = larger(ValueAt(frameSeconds))};
    for (std::size_t key = 1; key < keys.size(); ++key)
    {
        // Starts at 1 because the beginning of each stretch is already covered, by the first key
        // or by the last sample of the stretch before. With a single key the loops do not run and
        // all four figures are equal.
        for (int sample = 1; sample <= samplesPerKey; ++sample)
        {
            const float time = Lerp(keys[key - 1].time, keys[key].time, static_cast<float>(sample) / samplesPerKey);
            const float side = larger(ValueAt(time));
            span.lowest = std::min(span.lowest, side);
            span.highest = std::max(span.highest, side);
        }
    }
    return span;
}

bool Track::Apply(SceneObject& object, float time) const
{
    const Value value = ValueAt(time);
    switch (property)
    {
    case Property::Position:
        Move(object.transform(), value[0], value[1]);
        break;
    case Property::X:
        Move(object.transform(), value[0], std::nullopt);
        break;
    case Property::Y:
        Move(object.transform(), std::nullopt, value[0]);
        break;
    case Property::Scale:
        object.transform().SetLocalScale({value[0], value[1]});
        break;
    case Property::Rotation:
        object.transform().SetLocalRotation(value[0]);
        break;
    case Property::Color:
        // Only color and alpha can fail, when the object has nothing to tint or fade; the clip
        // then logs it.
        return Paint(object, {value[0], value[1], value[2], value[3]});
    case Property::Alpha:
        return Fade(object, value[0]);
    }
    return true;
}

}
