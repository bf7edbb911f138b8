#pragma once

#include "engine/render/Sprite.h"
#include "kit/runtime/content/BaseBehaviour.h"

namespace Zerith
{

// Gives its object one of its sprites, at the start.
class SetRandomSprite : public BaseBehaviour
{
public:
    enum class Target
    {
        Sprite,
        Image
    };

    void Set();

    void Describe(Fields& fields) override;

    Target target = Target::Sprite;
    std::vector<std::shared_ptr<Sprite>> sprites;

private:
    void Start() override { Set(); }
};

EnumNames<SetRandomSprite::Target> NamesOf(SetRandomSprite::Target);

}
