/*
 * Shows an upgrade's price, stars and maximum mark on its store tile. BuildStars has to fill
 * `stars` before Refresh can colour them or AnimateStar can find one. Refresh sets the red channel
 * of each star at once from the level, while the Lighting coroutine raises it over several frames.
 */
#include "game/meta/upgrades/UpgradeUI.h"

#include "engine/core/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/meta/upgrades/Upgrade.h"
#include "kit/runtime/routines/GlobalCoroutine.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/behaviours/ContentSound.h"

#include <fmt/format.h>

namespace Hexpop
{

namespace
{

constexpr float lightingSeconds = 0.25f;
// How much a star has grown when it is half lit.
constexpr float swell = 0.25f;

Coroutine Lighting(Ref<Image> star)
{
    // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so the scale goes from 1 to 1.25
    // at t = 0.5 and back.
    for (float t = 0; t < 1; t += Time::deltaTime() / lightingSeconds)
    {
        star->SetColor({t, 0, 0});
        star->transform().SetLocalScale(1 + 4 * t * (1 - t) * swell);
        co_yield nextFrame;
    }
    // The loop ends as soon as t reaches 1, without showing that value, so the final colour and
    // scale are set here.
    star->SetColor(Color::red);
    star->transform().SetLocalScale(1);
}

}

bool UpgradeUI::AvaliableForPurchase() const
{
    const auto upgrade = storeItem.As<Upgrade>();
    return !upgrade || upgrade->CanBeBought();
}

void UpgradeUI::BuildStars(int count)
{
    const SceneObject& first = originalStar->object();
    stars = {originalStar};
    // A `count` of 5 makes four copies; 1 or less leaves just the original. The size is read after
    // the push, so the first copy's name ends in 2.
    while (std::ssize(stars) < count)
    {
        const auto copy = first.Clone(first.parent());
        copy->transform().ResetLocal();
        stars.push_back(copy->Get<Image>());
        copy->name = fmt::format("{}-{}", first.name, stars.size());
    }
}

void UpgradeUI::AnimateStar(int level) const
{
    // Levels start at 1 and stars at 0, so level 3 lights stars[2]. A level without a star is
    // ignored, sound included.
    if (level < 1 || level > std::ssize(stars))
        return;
    GlobalCoroutine::Run(Lighting(stars[level - 1]));
    if (const auto sound = object().Get<ContentSound>())
        sound->Play("Upgrade");
}

void UpgradeUI::Refresh()
{
    StoreItemUI::Refresh();
    const auto upgrade = storeItem.As<Upgrade>();
    if (!upgrade)
        return;

    price->SetText(std::to_string(upgrade->NextCost()));
    purchaseButton->SetActive(!upgrade->IsAtMax());
    maxIndicator->SetActive(upgrade->IsAtMax());
    LightButton(upgrade->CanBeBought());

    for (int i = 0; i < std::ssize(stars); ++i)
    {
        Color color = stars[i]->color();
        // Only red changes, so the star keeps its other channels. At level 2, stars 0 and 1 are
        // lit.
        color.r = i < upgrade->Level() ? 1 : 0;
        stars[i]->SetColor(color);
    }
}

void UpgradeUI::Describe(Fields& fields)
{
    StoreItemUI::Describe(fields);
    fields("price", price);
    fields("originalStar", originalStar);
    fields("maxIndicator", maxIndicator);
    fields("infoButton", infoButton);
}

}
