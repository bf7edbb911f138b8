/*
 * Looks up engine components on the behaviour's own object and keeps the handles it finds. The
 * getters share Cached, except that meshRenderer casts the cached renderer and rectTransform asks
 * RectTransform at each call. The caches are mutable, so const getters can fill them.
 */
#include "kit/runtime/content/BaseBehaviour.h"

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace Zerith
{

namespace
{

template <class T>
Ref<T> Cached(Ref<T>& cache, const Component& owner)
{
    // Only an empty handle starts a search. Once filled, the cache keeps its component even if
    // another of that type is added to the object.
    if (!cache)
        cache = owner.object().Get<T>();
    return cache;
}

}

Ref<Animation> BaseBehaviour::animation() const
{
    return Cached(_animation, *this);
}

Ref<Renderer> BaseBehaviour::renderer() const
{
    return Cached(_renderer, *this);
}

Ref<SpriteRenderer> BaseBehaviour::spriteRenderer() const
{
    return Cached(_spriteRenderer, *this);
}

Ref<MeshRenderer> BaseBehaviour::meshRenderer() const
{
    // Empty when the renderer that was found is of another kind.
    return renderer().As<MeshRenderer>();
}

Ref<MeshFilter> BaseBehaviour::meshFilter() const
{
    return Cached(_meshFilter, *this);
}

Ref<Rigidbody> BaseBehaviour::rigidbody2D() const
{
    return Cached(_rigidbody2D, *this);
}

Ref<Collider> BaseBehaviour::collider() const
{
    return Cached(_collider, *this);
}

Ref<ParticleSystem> BaseBehaviour::particleSystem() const
{
    return Cached(_particleSystem, *this);
}

Ref<RectTransform> BaseBehaviour::rectTransform() const
{
    return RectTransform::Of(object());
}

}
