/*
 * Makes the scene objects of the developer tools, either as a copy of a template or from nothing,
 * and tags them so that the console can leave them out. The templates in the header build on this
 * to keep one instance of each tool.
 */
#include "devtools/ToolObjects.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Resources.h"

namespace Zerith::ToolObjects
{

namespace
{

constexpr std::string_view hiddenTag = "DeveloperTool";

Ref<SceneObject> Hidden(Ref<SceneObject> object)
{
    object->tag = hiddenTag;
    return object;
}

Ref<SceneObject> FindTemplate(const std::string& name)
{
    // The file is read only while the template is unknown, so later calls reuse what was added.
    if (!Resources::FindTemplateSource(name))
    {
        if (const auto templates = Resources::LoadData(name))
            Resources::AddTemplates(*templates);
    }
    return Resources::FindTemplate(name);
}

}

Ref<SceneObject> Load(const std::string& name)
{
    if (!Application::isDebugBuild())
        return nullptr;
    try
    {
        const auto original = FindTemplate(name);
        // The tag goes on the copy, and the template itself stays untagged.
        return original ? Hidden(original->Clone()) : nullptr;
    }
    catch (const ContentError& error)
    {
        // Every row that is sent to the panel asks again.
        Log::ErrorOnce(error.what());
        return nullptr;
    }
}

Ref<SceneObject> Create(const std::string& name)
{
    return Application::isDebugBuild() ? Hidden(SceneObject::Create(name)) : nullptr;
}

bool IsHidden(const SceneObject& object)
{
    return object.tag == hiddenTag;
}

}
