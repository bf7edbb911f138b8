#pragma once

#include "kit/runtime/content/BaseBehaviour.h"
#include "kit/ui/UIRefresh.h"

namespace Zerith
{

enum class ComparisonAction
{
    // The objects are active while the expression holds.
    Deactivate,
    // Their buttons are interactable while it holds.
    LockButton
};

EnumNames<ComparisonAction> NamesOf(ComparisonAction);

// Switches objects by an expression over mask references. Only a result of exactly 1 holds; a failure is logged and
// does not.
class ObjectMask : public BaseBehaviour, public IUIRefresh
{
public:
    struct Arg
    {
        // As the expression calls it.
        std::string name;
        std::string reference;

        // 0 when the reference is no number. Throws when it fails.
        double argumentValue() const;
        void Describe(Fields& fields);
    };

    // Acts on every direct child as well as on the targets.
    bool allChild = true;
    std::vector<Ref<SceneObject>> targets;
    ComparisonAction action = ComparisonAction::Deactivate;
    std::vector<Arg> arguments;
    std::string expression = "A == B";

    bool IsRefreshEnabled() const override;
    void Refresh() override;
    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void OnEnable() override { Refresh(); }

private:
    double Evaluate() const;
    void AllTargets(bool value);
    void Action(SceneObject& target, bool value) const;
};

}
