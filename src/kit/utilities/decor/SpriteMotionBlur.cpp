/*
 * Replaces the object's sprite with copies spread along its movement. Awake hooks Draw to a
 * CustomRenderer, LateUpdate switches the original renderer off and passes on its sorting, and
 * Draw then paints with the original's sprite, colour and material. The SpriteRenderer must stay
 * on the object, since it remains the source of all these.
 */
#include "kit/utilities/decor/SpriteMotionBlur.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CustomRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/utilities/Utils.h"

namespace Zerith
{

namespace
{

// World units a frame.
constexpr float slowestBlurredMove = 0.05f;
// The opacity of all the copies together. Above 1, so that the middle of the smear looks nearly solid.
constexpr float totalOpacity = 2;

}

std::vector<Vector2> SpriteMotionBlur::ShotOffsets() const
{
    const Rigidbody* const body = object().Peek<Rigidbody>();
    const bool moves = body && body->bodyType() == BodyType::Dynamic;
    const Vector2 move = moves ? body->velocity() * Time::deltaTime() : Vector2::zero;
    // A count of 1 must stop here too, as the spacing below divides by the count less one.
    if (shotsCount < 2 || Utils::MagnitudeIsLessThan(move, slowestBlurredMove))
        return {Vector2::zero};

    std::vector<Vector2> offsets;
    // Centres the copies on the object. Five shots over a move of 1 lie at -0.5, -0.25, 0, 0.25
    // and 0.5 of it.
    for (int shot = 0; shot < shotsCount; ++shot)
        offsets.push_back(move * (static_cast<float>(shot) / static_cast<float>(shotsCount - 1) - 0.5f));
    return offsets;
}

void SpriteMotionBlur::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("shotsCount", shotsCount);
}

void SpriteMotionBlur::Awake()
{
    object().GetOrAdd<CustomRenderer>()->onDraw.Add(this, &SpriteMotionBlur::Draw);
}

// Renderers cannot be switched or sorted while a picture is being drawn.
void SpriteMotionBlur::LateUpdate()
{
    SpriteRenderer* const original = object().Peek<SpriteRenderer>();
    CustomRenderer* const standIn = object().Peek<CustomRenderer>();
    if (!original || !standIn)
        return;
    original->SetEnabled(false);
    standIn->sortingLayer = original->sortingLayer;
    standIn->sortingOrder = original->sortingOrder;
}

void SpriteMotionBlur::Draw(DrawList& list) const
{
    const SpriteRenderer* const original = object().Peek<SpriteRenderer>();
    // While the original is still enabled it draws the sprite itself, and drawing here as well
    // would show it twice.
    if (!enabled() || !original || original->enabled() || !original->sprite())
        return;

    const std::vector<Vector2> offsets = ShotOffsets();
    Paint paint = Paint::Of(original->color(), original->material.get());
    // Five copies get 0.4 of the sprite's alpha each. One or two keep it whole, because the share
    // is clamped to 1.
    paint.color.a *= Clamp01(totalOpacity / static_cast<float>(offsets.size()));
    for (const Vector2 offset : offsets)
        list.AddSprite(*original->sprite(), Affine::FromPose(transform().position() + offset, 0, transform().scale()),
                       paint);
}

}
