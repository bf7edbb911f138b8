#pragma once

#include "kit/utilities/scene/SceneComponentAssistant.h"
#include "services/Services.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Vantra
{
class Button;
class Image;
class Text;
}

namespace Zerith
{

// Stands in for whatever a phone draws over an app: an advert, a payment form, a sign-in. As on a phone, the game's
// time stands still beneath it. Cards come one after another, and each is answered once.
class SystemSheet final : public SceneComponentAssistant<SystemSheet>
{
public:
    struct Card
    {
        // A sprite's name.
        std::string icon;
        std::string title;
        std::string message;
        std::string confirm;
        // Without it the card can only be confirmed.
        std::string decline;
        // Until it can be confirmed.
        float seconds = 0;
    };

    using Answer = std::function<void(bool confirmed)>;

    // In a scene without a sheet, every card is declined.
    static void Show(Card card, Answer answer = {});

    void Describe(Fields& fields) override;

private:
    struct Request
    {
        Card card;
        Answer answer;
    };

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void Open(const Card& card);
    void Close(bool confirmed);

    Ref<SceneObject> root;
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> message;
    // The track, and what fills it while the card cannot be confirmed yet.
    Ref<SceneObject> countdown;
    Ref<Image> progress;
    Ref<Button> confirm;
    Ref<Button> decline;
    // Takes the back key.
    Ref<Button> back;

    // The first is the one on display.
    std::deque<Request> requests;
    float secondsLeft = 0;
};

// A card that only tells something, in the player's language.
struct Notice
{
    // A sprite's name, and keys of the language tables.
    const char* icon;
    const char* titleKey;
    const char* messageKey;
    const char* buttonKey = "Services/ok";

    void Show(float seconds = 0, SystemSheet::Answer answer = {}) const;
    std::vector<std::string> Keys() const { return {titleKey, messageKey, buttonKey}; }
};

}
