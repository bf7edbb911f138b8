#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

// Templates and other resources of the content folder, by name.
namespace Vantra::Resources
{

// Loads the files of "scenes/<name>" together, in the order of their names. Throws when there is none, or on a mistake.
void LoadScene(std::string_view name);

// Reads every file below "templates". A file with a mistake is logged and left out.
void LoadTemplates();
// Adds a list of templates. Throws ContentError when a name is taken.
void AddTemplates(const DataNode& list);

// In the order in which they were added.
std::vector<std::string> TemplateNames();
// What was written for a template; null when there is none of that name.
const DataNode* FindTemplateSource(std::string_view name);
// Built on first use; Clone it to get a live object. Empty when there is none of that name. Throws ContentError.
Ref<SceneObject> FindTemplate(std::string_view name);

// The document "resources/<name>.yaml", if it exists.
std::optional<DataNode> LoadData(std::string_view name);
// The text "resources/<name>.txt", if it exists.
std::optional<std::string> LoadText(std::string_view name);

}
