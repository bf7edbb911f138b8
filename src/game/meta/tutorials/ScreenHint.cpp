#include "game/meta/tutorials/ScreenHint.h"

#include "engine/core/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/localization/MyGameAssistant.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/ui/pages/UIPanel.h"
#include "kit/utilities/math/Vectors.h"
#include "kit/utilities/scene/ObjectTag.h"

namespace Hexpop
{

namespace
{

// The height between the text bubble and the target, and the most that either part is pulled by.
constexpr float gap = 2;
// The share of the way that is made up in a second.
constexpr float followRate = 9;
// World units a second.
constexpr float retractSpeed = 20;

float Within(float value, float around)
{
    return Clamp(value, around - gap, around + gap);
}

}

std::optional<ScreenHint> ScreenHint::Find()
{
    ScreenHint hint;
    hint.panel = UIManager::Instance()->FindPanel("ScreenHint");
    hint.arrow = ObjectTag::Get<RectTransform>("ScreenHint.Arrow");
    hint.focus = ObjectTag::Get<RectTransform>("ScreenHint.Focus");
    hint.bubble = ObjectTag::Get<RectTransform>("ScreenHint.Bubble");
    hint.text = ObjectTag::Get<Label>("ScreenHint.Text");
    hint.closeButton = Behaviour::GetByID<ButtonBinder>("ScreenHint.Close");
    const bool whole = hint.panel && hint.arrow && hint.focus && hint.bubble && hint.text && hint.closeButton;
    return whole ? std::optional(hint) : std::nullopt;
}

void ScreenHint::Show(std::string message, Vector2 target) const
{
    WriteText(*text, message.empty() ? "..." : std::move(message));
    focus->SetPosition(target);
    arrow->SetPosition(bubble->position());
    StretchArrow(Vector2::zero);
    panel->SetVisible(true);
}

void ScreenHint::Hide() const
{
    if (IsShown())
        panel->SetVisible(false);
}

bool ScreenHint::IsShown() const
{
    return panel && panel->object().activeSelf();
}

void ScreenHint::Follow(Vector2 target, float viewY) const
{
    const float share = Time::deltaTime() * followRate;

    Vector2 place = bubble->position();
    place.y = Lerp(place.y, Within(target.y + (viewY > target.y ? gap : -gap), place.y), share);
    bubble->SetPosition(place);

    arrow->SetPosition(Lerp(arrow->position(), Vector2{target.x, Within(target.y, place.y)}, share));
    StretchArrow(arrow->position() - bubble->position());
    focus->SetPosition(target);
}

// The arrow keeps the span it had before the step, so that it is drawn until it is in.
bool ScreenHint::Retract() const
{
    const Vector2 home = bubble->position();
    const Vector2 span = arrow->position() - home;
    const Vector2 tip = MoveTowards(arrow->position(), home, Time::deltaTime() * retractSpeed);
    arrow->SetPosition(tip);
    StretchArrow(span);
    return tip == home;
}

// The arrow's picture is one world unit long at scale 1.
void ScreenHint::StretchArrow(Vector2 span) const
{
    arrow->SetRotation(Angle(span));
    arrow->SetLocalScale({span.magnitude(), 1});
}

}
