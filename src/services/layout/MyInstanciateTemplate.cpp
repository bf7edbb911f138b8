/*
 * Clones a template under a chosen parent on each enable, and on disable either destroys the clone
 * or merely lets go of it.
 */
#include "services/layout/MyInstanciateTemplate.h"

#include "services/layout/RectLayoutUtils.h"

namespace Hexpop
{

void MyInstanciateTemplate::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("templateObject", templateObject);
    fields("parent", parent);
    fields("destroyOnDisable", destroyOnDisable);
    fields("isFillEntireScreen", isFillEntireScreen);
}

void MyInstanciateTemplate::OnEnable()
{
    instanciatedGo = templateObject->Clone(parent ? parent : Ref(&object()));
    instanciatedGo->transform().ResetLocal();
    if (isFillEntireScreen)
        RectLayoutUtils::RectFillEntireScreen(instanciatedGo);
}

void MyInstanciateTemplate::OnDisable()
{
    if (destroyOnDisable && instanciatedGo)
        instanciatedGo->Destroy();
    // Dropped even when the copy stays in the scene, so this component never touches that copy
    // again.
    instanciatedGo = nullptr;
}

}
