/*
 * Builds the two tables through which this folder's types are handed over for registration: the
 * components, and the types read as serialized data. Each call makes a new table and returns it by
 * value, so nothing is kept here between calls. A class is found in these tables only through its
 * own entry, so a new component needs both its header above and a line in the list.
 */
#include "kit/ui/UITables.h"

#include "kit/ui/audio/AudioAssistant.h"
#include "kit/ui/behaviours/ButtonBinder.h"
#include "kit/ui/behaviours/ButtonSound.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/behaviours/ContentSound.h"
#include "kit/ui/behaviours/UIOutline2.h"
#include "kit/ui/composed/ComposedPage.h"
#include "kit/ui/composed/elements/ComposedButton.h"
#include "kit/ui/composed/elements/ComposedButtons.h"
#include "kit/ui/composed/elements/ComposedContainer.h"
#include "kit/ui/composed/elements/ComposedFlexibleSpace.h"
#include "kit/ui/composed/elements/ComposedImage.h"
#include "kit/ui/composed/elements/ComposedInputField.h"
#include "kit/ui/composed/elements/ComposedSlider.h"
#include "kit/ui/composed/elements/ComposedText.h"
#include "kit/ui/composed/elements/ComposedTitle.h"
#include "kit/ui/composed/elements/ComposedToggle.h"
#include "kit/ui/composed/elements/ComposedValueSelector.h"
#include "kit/ui/labels/LabelFormat.h"
#include "kit/ui/labels/ObjectMask.h"
#include "kit/ui/localization/LocalizationSettings.h"
#include "kit/ui/localization/MyFontAssetChanger.h"
#include "kit/ui/localization/MyGameAssistant.h"
#include "kit/ui/pages/UIManager.h"
#include "kit/ui/pages/UIPanel.h"
#include "kit/ui/scroll/VirtualizedScroll.h"

namespace Zerith::UI
{

ComponentTable Components()
{
    // Entries stand for concrete classes. ComposedElement, the base of the dialog rows, has no
    // entry of its own, and deriving from it does not add a row to the table.
    return {
        ComponentType::Of<AudioAssistant>(),
        ComponentType::Of<ButtonBinder>(),
        ComponentType::Of<ButtonSound>(),
        ComponentType::Of<ContentAnimator>(),
        ComponentType::Of<ContentSound>(),
        ComponentType::Of<UIOutline2>(),
        ComponentType::Of<ComposedPage>(),
        ComponentType::Of<ComposedButton>(),
        ComponentType::Of<ComposedButtons>(),
        ComponentType::Of<ComposedContainer>(),
        ComponentType::Of<ComposedFlexibleSpace>(),
        ComponentType::Of<ComposedImage>(),
        ComponentType::Of<ComposedInputField>(),
        ComponentType::Of<ComposedSlider>(),
        ComponentType::Of<ComposedText>(),
        ComponentType::Of<ComposedTitle>(),
        ComponentType::Of<ComposedToggle>(),
        ComponentType::Of<ComposedValueSelector>(),
        ComponentType::Of<LabelFormat>(),
        ComponentType::Of<ObjectMask>(),
        ComponentType::Of<MyFontAssetChanger>(),
        ComponentType::Of<MyGameAssistant>(),
        ComponentType::Of<UIManager>(),
        ComponentType::Of<UIPanel>(),
        ComponentType::Of<VirtualizedScroll>(),
    };
}

SerializableTable Serializables()
{
    // Unlike the components, this type is given its name as text. The name is independent of the
    // C++ one, whose namespace has no "Localizations" part, so renaming or moving the class leaves
    // it as it is, while editing the string changes the name that the type is registered under.
    return {SerializableType::Of<LocalizationSettings>("Zerith.Localizations.LocalizationSettings")};
}

}
