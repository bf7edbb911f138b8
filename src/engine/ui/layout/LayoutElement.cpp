/*
 * Lists the size wishes by name for Fields; Layout::Measure and LayoutGroup read the members
 * directly, and a change is noticed by comparison.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace Vantra
{

void LayoutElement::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("minWidth", minWidth);
    fields("minHeight", minHeight);
    fields("preferredWidth", preferredWidth);
    fields("preferredHeight", preferredHeight);
    fields("flexibleWidth", flexibleWidth);
    fields("flexibleHeight", flexibleHeight);
    fields("ignoreLayout", ignoreLayout);
}

}
