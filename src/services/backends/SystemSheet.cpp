/*
 * Queues cards and shows them one at a time. Show appends to the queue of the scene's sheet,
 * Update opens the front card while `root` is hidden and otherwise counts its seconds down, and a
 * button press leads to Close, which removes the card and passes the answer on. An active `root`
 * therefore means that the front request is on display.
 */
#include "services/backends/SystemSheet.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "kit/ui/localization/Localization.h"
#include "kit/ui/localization/MyGameAssistant.h"
#include "services/backends/Later.h"

namespace Zerith
{

void SystemSheet::Show(Card card, Answer answer)
{
    if (const auto sheet = Instance())
        sheet->requests.push_back({std::move(card), std::move(answer)});
    else if (answer)
        Later(std::move(answer), false);
}

void SystemSheet::Describe(Fields& fields)
{
    SceneComponentAssistant::Describe(fields);
    fields("root", root);
    fields("icon", icon);
    fields("title", title);
    fields("message", message);
    fields("countdown", countdown);
    fields("progress", progress);
    fields("confirm", confirm);
    fields("decline", decline);
    fields("back", back);
}

void SystemSheet::Start()
{
    confirm->onClick.Add(this, [this] { Close(true); });
    decline->onClick.Add(this, [this] { Close(false); });
    // The back key stands for decline where the card offers it, and for confirm otherwise.
    back->onClick.Add(this, [this] { (decline->object().activeSelf() ? decline : confirm)->Click(); });
}

void SystemSheet::Update()
{
    if (requests.empty())
        return;

    const Card& card = requests.front().card;
    // Unscaled time is used because the sheet itself has suspended the game's time.
    if (root->activeSelf())
        secondsLeft -= Time::unscaledDeltaTime();
    else
        Open(card);
    confirm->interactable = secondsLeft <= 0;
    // With 3 seconds in all and 0.75 left, the bar stands at 1 - 0.25 = 0.75. `secondsLeft` goes
    // on below zero, hence the cap at 1. The condition above avoids a division by zero.
    if (card.seconds > 0)
        progress->fillAmount = std::min(1 - secondsLeft / card.seconds, 1.f);
}

void SystemSheet::OnDisable()
{
    // A sheet disabled with a card open may never reach Close, and time would stay suspended.
    Time::SetSuspended(false);
}

void SystemSheet::Open(const Card& card)
{
    const auto labelOf = [](const Ref<Button>& button) { return button->object().GetInChildren<Text>(); };
    icon->SetSprite(Sprite::Find(card.icon));
    WriteText(*title, card.title);
    WriteText(*message, card.message);
    WriteText(*labelOf(confirm), card.confirm);
    WriteText(*labelOf(decline), card.decline);
    decline->object().SetActive(!card.decline.empty());
    countdown->SetActive(card.seconds > 0);
    secondsLeft = card.seconds;

    root->SetActive(true);
    Time::SetSuspended(true);
}

void SystemSheet::Close(bool confirmed)
{
    // A press after the card has closed is ignored. Past this point the queue has a front element,
    // as only Open shows `root`.
    if (!root->activeSelf())
        return;
    root->SetActive(false);
    Time::SetSuspended(false);
    // The answer runs in the next frame, when this request is already off the queue, so it may
    // call Show itself.
    if (Answer& answer = requests.front().answer)
        Later(std::move(answer), confirmed);
    requests.pop_front();
}

void Notice::Show(float seconds, SystemSheet::Answer answer) const
{
    // The texts are looked up now, so a card that waits in the queue keeps the language of the
    // moment it was requested.
    SystemSheet::Show({.icon = icon,
                       .title = Localization::Get(titleKey),
                       .message = Localization::Get(messageKey),
                       .confirm = Localization::Get(buttonKey),
                       .seconds = seconds},
                      std::move(answer));
}

}
