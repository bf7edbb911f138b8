#pragma once

#include "engine/scene/Blueprint.h"
#include "engine/scene/SceneObject.h"

namespace Vantra
{

// Assembles subtrees, from content or from other subtrees, without a callback running before they are whole.
class SceneBuilder
{
public:
    SceneBuilder() = delete;

    static void LoadScene(const std::vector<DataNode>& objects);
    // Stores the template in `slot` before it reads the fields, so that templates can refer to each other.
    static void BuildTemplate(const DataNode& node, std::shared_ptr<SceneObject>& slot);

    // The copy is outside the scene until it is placed.
    static std::shared_ptr<SceneObject> Copy(const SceneObject& original);
    static Ref<SceneObject> Place(const std::shared_ptr<SceneObject>& object, SceneObject* parent);

private:
    static std::shared_ptr<SceneObject> Assemble(const Blueprint& blueprint, bool isTemplate);
    static void LoadFields(SceneObject& object, const Blueprint& blueprint);
    static std::shared_ptr<SceneObject> CopyTree(const SceneObject& original, CloneMap& copies,
                                                 std::vector<Fields>& copiedFields);
    static void BringToLife(const SceneObject::List& objects);
};

}
