/*
 * Turns a muParser expression into an on or off state for scene objects. Refresh asks Evaluate for
 * a number, which resolves the arguments through MaskReferences, and passes the verdict to
 * AllTargets, which applies Action to the children and the listed targets. Start evaluates once
 * and then registers the mask for later UI refreshes.
 */
#include "kit/ui/labels/ObjectMask.h"

#include "engine/core/Log.h"
#include "engine/core/TryParse.h"
#include "engine/ui/controls/Button.h"
#include "kit/ui/labels/MaskReferences.h"

#include <muParser.h>

namespace Zerith
{

EnumNames<ComparisonAction> NamesOf(ComparisonAction)
{
    return {{"Deactivate", ComparisonAction::Deactivate}, {"LockButton", ComparisonAction::LockButton}};
}

double ObjectMask::Arg::argumentValue() const
{
    const auto value = MaskReferences::Get(reference);
    if (!value)
        throw std::runtime_error("The mask reference '" + reference + "' has no value");

    // Text that parses as no number counts as 0, so two such references compare equal under "A ==
    // B".
    return TryParse<double>(MaskReferences::ToText(*value)).value_or(0);
}

void ObjectMask::Arg::Describe(Fields& fields)
{
    fields("name", name);
    fields("reference", reference);
}

bool ObjectMask::IsRefreshEnabled() const
{
    return object().activeInHierarchy();
}

void ObjectMask::Refresh()
{
    if (!enabled())
        return;
    // This stays false if Evaluate throws, so AllTargets still runs and switches the objects off.
    // With A = 3 and B = 3, "A == B" gives 1 and holds, while "A + B" gives 6 and does not.
    bool holds = false;
    Guarded([&] { holds = Evaluate() == 1; });
    AllTargets(holds);
}

void ObjectMask::Describe(Fields& fields)
{
    BaseBehaviour::Describe(fields);
    fields("allChild", allChild);
    fields("targets", targets);
    fields("action", action);
    fields("arguments", arguments);
    fields("expression", expression);
}

void ObjectMask::Start()
{
    Refresh();
    AddRefresh(this);
}

double ObjectMask::Evaluate() const
{
    try
    {
        // A parser built for each evaluation carries no constants over from earlier arguments.
        mu::Parser parser;
        for (const Arg& argument : arguments)
            parser.DefineConst(argument.name, argument.argumentValue());
        parser.SetExpr(expression);
        return parser.Eval();
    }
    catch (const mu::ParserError& error)
    {
        // Only parser errors gain the mask's text and path here. The runtime_error from
        // argumentValue passes through to Refresh unchanged.
        throw ContentError(fmt::format("The mask '{}' of '{}': {}", expression, object().Path(), error.GetMsg()));
    }
}

void ObjectMask::AllTargets(bool value)
{
    // A child that is also a target is acted on twice with the same value.
    for (const auto& child : allChild ? object().children() : SceneObject::List())
        Action(*child, value);
    for (const auto& target : targets)
    {
        if (target)
            Action(*target, value);
    }
}

void ObjectMask::Action(SceneObject& target, bool value) const
{
    // LockButton leaves the object's active state alone and skips objects without a Button.
    if (action == ComparisonAction::Deactivate)
        target.SetActive(value);
    else if (const auto button = target.Get<Button>())
        button->interactable = value;
}

}
