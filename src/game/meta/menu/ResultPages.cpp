/*
 * Builds the page that ends a level: the verdict as its title, without a close button, and a map
 * button that closes it.
 */
#include "game/meta/menu/ResultPages.h"

#include "kit/ui/composed/elements/ComposedButtons.h"
#include "kit/ui/composed/elements/ComposedTitle.h"

namespace Hexpop
{

void ResultPage::Building()
{
    const auto title = AddElementWithSuffix<ComposedTitle>("Snag");
    title->SetTitle(verdict);
    title->SetCloseButton(false);
    AddElementWithSuffix<ComposedButtons>("Wide")->AddButton("map", "Map", [this] { Close(); });
}

}
