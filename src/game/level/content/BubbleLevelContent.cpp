/*
 * Gives level contents a process-wide library of prototypes and takes a content from its design to
 * a live body. ApplyDesign feeds a design's variables one by one to the virtual SetupVariable.
 * Entering a space then fetches the field manager and the session's events from the context, and
 * emitting the body looks up its animator and sound. HexaSlotContent builds on these steps by
 * calling the versions here first.
 */
#include "game/level/content/BubbleLevelContent.h"

#include "engine/core/ProcessWide.h"
#include "game/level/design/ContentDesign.h"
#include "game/level/session/LevelEvents.h"
#include "game/level/stage/FieldManager.h"
#include "kit/runtime/haptics/Vibrator.h"
#include "kit/serialization/Storage.h"
#include "kit/ui/behaviours/ContentAnimator.h"
#include "kit/ui/behaviours/ContentSound.h"

namespace Hexpop
{

Storage<BubbleLevelContent>& BubbleLevelContent::storage()
{
    struct Library
    {
        Storage<BubbleLevelContent> storage{"LevelContent.zs"};
    };
    return ProcessWide<Library>().storage;
}

const std::vector<std::shared_ptr<BubbleLevelContent>>& BubbleLevelContent::Prototypes()
{
    return storage().items();
}

void BubbleLevelContent::VibrateWithPower(float power)
{
    VibratorUtils::VibrateWithPower(power);
}

DesignVariables BubbleLevelContent::EmitVariables() const
{
    DesignVariables variables;
    // Each entry is a function that makes a new variable, so two designs of one prototype do not
    // share their values.
    for (const VariableType make : GetVariblesTypes())
        variables.push_back(make());
    return variables;
}

void BubbleLevelContent::ApplyDesign(const ContentDesign& design)
{
    for (const auto& variable : design.Variables())
        SetupVariable(*variable);
}

LevelEvents& BubbleLevelContent::events() const
{
    // Until OnAddToSpace has stored the session's events, they are looked up through the context.
    return _events ? *_events : LevelEvents::Of(context);
}

void BubbleLevelContent::Serialize(Writer& writer) const
{
    SpacePhysicalBody::Serialize(writer);
    writer.Write("ID", ID);
}

void BubbleLevelContent::Deserialize(const Reader& reader)
{
    SpacePhysicalBody::Deserialize(reader);
    reader.Read("ID", ID);
}

void BubbleLevelContent::OnAddToSpace(Space& space)
{
    // Both are stored before the base runs, so that code it reaches can already use field and
    // events().
    field = context->GetArgument<FieldManager>();
    _events = context->GetArgument<LevelEvents>();
    SpacePhysicalBody::OnAddToSpace(space);
}

Ref<SpaceMonitorObject> BubbleLevelContent::EmitBody()
{
    const auto emitted = SpacePhysicalBody::EmitBody();
    // Without a body, animator and sound keep the values they had.
    if (!emitted)
        return nullptr;

    animator = emitted->object().Get<ContentAnimator>();
    if (animator)
        animator->Play("Awake");
    sound = emitted->object().Get<ContentSound>();
    if (sound)
        sound->Play("Awake");
    return emitted;
}

}
