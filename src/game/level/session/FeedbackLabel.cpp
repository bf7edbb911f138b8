/*
 * Keeps a scene label hidden until there is something to say, then writes the text and plays its
 * animation; Bind has to run first, since both forms of Show rely on the label it finds.
 */
#include "game/level/session/FeedbackLabel.h"

#include "game/level/session/SessionTexts.h"
#include "game/level/session/SessionUI.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/localization/Localization.h"
#include "kit/utilities/effects/PrepareLooks.h"
#include "kit/utilities/scene/ObjectTag.h"

namespace Hexpop
{

namespace
{

constexpr std::string_view labelTag = "FieldUI.Feedback";

}

void FeedbackLabel::Bind()
{
    label = ObjectTag::Get(labelTag);
    if (!label)
        return;
    label->SetActive(false);

    // It flashes up over an avalanche, whose frames are full enough.
    std::vector texts{Localization::Get(SessionTexts::bestScoreReachedLocalizationKey)};
    // Praise keys are numbered from 1, so the count itself is the last number.
    // LevelRule::GetLocalizationKeys walks the same range.
    for (int number = 1; number <= SessionTexts::gameOverGoodLocalizationKeyCount; ++number)
        texts.push_back(Localization::Get(SessionTexts::PraiseKey(number)));
    PrepareLooks(*label, texts);
}

void FeedbackLabel::Show(const std::string& text) const
{
    if (!label)
        return;
    label->SetActive(true);
    SessionUI::Write(labelTag, text);
    if (const auto animator = label->Get<ContentAnimator>())
        animator->Play("Show");
}

void FeedbackLabel::Show() const
{
    Show(Localization::Get(SessionTexts::RandomPraiseKey()));
}

}
