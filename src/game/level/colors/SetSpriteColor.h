#pragma once

#include "game/level/colors/ItemColor.h"
#include "kit/runtime/content/BaseBehaviour.h"
#include "kit/utilities/colors/Repaint.h"

namespace Vantra
{
class Sprite;
class Tinted;
}

namespace Hexpop
{

// Marks a part of a body, an effect or an icon that takes the item's colour: as a tint, or as a sprite of its own.
//
//     SetSpriteColor: {target: Image}
//     SetSpriteColor: {action: ChangeSprite, sprites: [{color: Red, sprite: bubble-red}]}
class SetSpriteColor : public BaseBehaviour, public IRepaintable
{
public:
    enum class Action
    {
        ChangeColor,
        ChangeSprite
    };

    struct SpriteInfo
    {
        void Describe(Fields& fields);

        ItemColor color = ItemColor::Red;
        std::shared_ptr<Sprite> sprite;
    };

    // The tint is opaque. A colour without a sprite leaves the present one.
    void SetColor(ItemColor itemColor);
    // Only under ChangeColor.
    void SetColor(Color value, bool changeAlpha) override;
    // Only under ChangeSprite; null when the colour has none.
    std::shared_ptr<Sprite> GetSprite(ItemColor itemColor) const;

    Color color() const;
    std::shared_ptr<Sprite> sprite() const;

    void Describe(Fields& fields) override;

    PaintTarget target = PaintTarget::Sprite;
    Action action = Action::ChangeColor;
    std::vector<SpriteInfo> sprites;

private:
    Ref<Tinted> component() const;
    void Tint(Color value);
    void SetSprite(std::shared_ptr<Sprite> value);

    mutable Ref<Tinted> _component;
};

EnumNames<SetSpriteColor::Action> NamesOf(SetSpriteColor::Action);

using Zerith::Repaint;
// Paints every SetSpriteColor at and below the object, active or not.
void Repaint(const SceneObject& object, ItemColor color);

}
