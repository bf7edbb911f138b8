#pragma once

#include "engine/scene/SceneObject.h"
#include "kit/Kit.h"

namespace Vantra
{
class Animation;
class Collider;
class MeshFilter;
class MeshRenderer;
class ParticleSystem;
class RectTransform;
class Renderer;
class Rigidbody;
class SpriteRenderer;
}

namespace Zerith
{

// A component with cached access to the engine's components on its own object. A missing one is looked for again.
class BaseBehaviour : public Component
{
public:
    Ref<Animation> animation() const;
    Ref<Renderer> renderer() const;
    Ref<SpriteRenderer> spriteRenderer() const;
    Ref<MeshRenderer> meshRenderer() const;
    Ref<MeshFilter> meshFilter() const;
    Ref<Rigidbody> rigidbody2D() const;
    Ref<Collider> collider() const;
    Ref<ParticleSystem> particleSystem() const;
    Ref<RectTransform> rectTransform() const;

    // The object's own flag, whatever its parents' are.
    bool active() const { return object().activeSelf(); }
    void SetActive(bool value) { object().SetActive(value); }

private:
    mutable Ref<Animation> _animation;
    mutable Ref<Renderer> _renderer;
    mutable Ref<SpriteRenderer> _spriteRenderer;
    mutable Ref<MeshFilter> _meshFilter;
    mutable Ref<Rigidbody> _rigidbody2D;
    mutable Ref<Collider> _collider;
    mutable Ref<ParticleSystem> _particleSystem;
};

}
