#pragma once

#include "devtools/console/commands/CommandGroup.h"
#include "engine/scene/SceneObject.h"

namespace Zerith
{

// Walks the live scene, prints its components and destroys its objects.
class SceneResearch final : public CommandGroup
{
public:
    SceneResearch();

    std::string GetName() const override { return "scene"; }
    std::string Help() const override;

private:
    Coroutine Fallback() const override { return Answer(Help()); }

    Coroutine ListOfChilds();
    Coroutine SelectChild(Words selectors);
    Coroutine PrintDetails();
    Coroutine DestroySelected();

    // Gives the reason when the selection stays as it was.
    std::optional<std::string_view> Select(const std::string& selector);
    std::string CurrentName() const { return currentObject ? currentObject->name : "@Root"; }
    ConsoleLine SelectionLine() const;

    // Empty, or dead, stands for the root of the scene.
    Ref<SceneObject> currentObject;
};

}
