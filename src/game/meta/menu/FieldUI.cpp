/*
 * Writes the score, coins, level and bonus into HUD labels. OnAddToSpace looks the labels up and
 * sets the starting values; after that the setters pass through two Show overloads, one for plain
 * labels and one for formats with a "value" field.
 */
#include "game/meta/menu/FieldUI.h"

#include "engine/text/Label.h"
#include "game/meta/profile/UserProfile.h"
#include "kit/ui/labels/LabelFormat.h"
#include "kit/utilities/effects/PrepareLooks.h"
#include "kit/utilities/scene/ObjectTag.h"

namespace Hexpop
{

namespace
{

void Show(const Ref<Label>& label, int value)
{
    if (label)
        label->SetText(std::to_string(value));
}

void Show(const Ref<LabelFormat>& label, int value)
{
    if (label)
        label->Set("value", value);
}

}

void FieldUI::SetScore(int value) const
{
    Show(score, value);
}

void FieldUI::SetCoins(int count) const
{
    Show(stars, count);
}

void FieldUI::SetLevel(int value) const
{
    Show(level, value);
}

void FieldUI::SetBonus(int multiplier) const
{
    // A multiplier of 1 shows 0, and one of 3 shows 2.
    Show(bonus, multiplier - 1);
}

void FieldUI::PrepareCounters() const
{
    for (const Ref<Label>& counter : {score, stars})
    {
        if (counter)
            PrepareLooks(counter.As<Component>()->object(), everyDigit);
    }
}

void FieldUI::Refresh()
{
    // Only the coins come from the profile; the other numbers stay as their setters last left
    // them.
    SetCoins(UserProfile::Current().Coins());
}

void FieldUI::OnAddToSpace(Space& space)
{
    GameEntity::OnAddToSpace(space);
    stars = ObjectTag::Get<Label>("FieldUI.Coins");
    score = ObjectTag::Get<Label>("FieldUI.Score");
    level = Behaviour::GetByID<LabelFormat>("FieldUI.Level");
    bonus = Behaviour::GetByID<LabelFormat>("FieldUI.Bonus");

    // The lookups must come first, since a setter without its label does nothing.
    SetScore(0);
    SetLevel(1);
    SetBonus(1);
    Refresh();
}

}
