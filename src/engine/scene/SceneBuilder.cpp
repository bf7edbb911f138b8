/*
 * Turns parsed data into objects, and copies objects that exist. Assemble creates a whole tree
 * with default values, LoadFields then fills it in, and BringToLife runs the first callbacks, so a
 * path in a field can reach any object of the same load. LoadFields walks blueprint and object
 * side by side, which relies on Assemble having kept the order of components and children.
 * Templates and copies are not woken when made; Place links an object and wakes it.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentTable.h"

#include <algorithm>

namespace Vantra
{

namespace
{

// "Image#2" is a second Image on the same object.
std::shared_ptr<Component> CreateComponent(const DataNode& node, std::string_view key)
{
    // For "Image#2" the '#' is at 5, which leaves "Image". Without one, find gives npos and the
    // whole key is used.
    const ComponentType* type = ComponentType::Find(key.substr(0, key.find('#')));
    if (!type)
        node.Fail("is not a known component");
    return type->create();
}

std::shared_ptr<Component> CreateTransform(const Blueprint& blueprint)
{
    // A "rect" setting decides the kind of transform. RectTransform is looked up by name, so its
    // table must be registered before such an object is read.
    const auto rect = std::ranges::find(blueprint.settings, "rect", &DataNode::key);
    return rect == blueprint.settings.end() ? std::make_shared<Transform>() : CreateComponent(*rect, "RectTransform");
}

}

void SceneBuilder::LoadScene(const std::vector<DataNode>& objects)
{
    std::vector<Blueprint> blueprints;
    SceneObject::List roots;
    for (const DataNode& node : objects)
        roots.push_back(Assemble(blueprints.emplace_back(Blueprint::Read(node)), false));

    // Paths from the top level need the objects to be in the scene already.
    for (const auto& root : roots)
        root->Link(nullptr);
    try
    {
        for (std::size_t i = 0; i < roots.size(); ++i)
            LoadFields(*roots[i], blueprints[i]);
    }
    catch (...)
    {
        // Nothing has been woken yet, so taking the roots out of the scene again is enough to undo
        // the load.
        for (const auto& root : roots)
            root->Unlink();
        throw;
    }
    BringToLife(roots);
}

void SceneBuilder::BuildTemplate(const DataNode& node, std::shared_ptr<SceneObject>& slot)
{
    const Blueprint blueprint = Blueprint::Read(node);
    // The slot is filled before the fields load, so a reference back to this template finds it
    // instead of building it again.
    slot = Assemble(blueprint, true);
    try
    {
        LoadFields(*slot, blueprint);
    }
    catch (...)
    {
        slot = nullptr;
        throw;
    }
}

std::shared_ptr<SceneObject> SceneBuilder::Assemble(const Blueprint& blueprint, bool isTemplate)
{
    const std::shared_ptr<SceneObject> object(new SceneObject);
    object->name = blueprint.name;
    object->isTemplate = isTemplate;
    // The transform goes first, and LoadFields counts on it being component 0.
    object->Attach(CreateTransform(blueprint));
    for (const DataNode& node : blueprint.components)
    {
        auto component = CreateComponent(node, node.key());
        // The cast also catches classes derived from Transform, so an object cannot end up with a
        // second one.
        if (dynamic_cast<Transform*>(component.get()))
            node.Fail("is given by 'position', 'rotation', 'scale' and 'rect', not as a component");
        object->Attach(std::move(component));
    }
    for (const Blueprint& child : blueprint.children)
        Assemble(child, isTemplate)->Link(object.get());
    return object;
}

void SceneBuilder::LoadFields(SceneObject& object, const Blueprint& blueprint)
{
    const Fields pose = Fields::Of(object.transform());
    for (const DataNode& setting : blueprint.settings)
    {
        // Members are set directly, since nothing is awake yet that would have to hear of a
        // change.
        if (setting.key() == "active")
            object._activeSelf = setting.AsBool();
        else if (setting.key() == "tag")
            object.tag = setting.AsText();
        else if (setting.key() == "layer")
            FieldCodec<Layer>::Load(object._layer, setting, &object);
        else if (setting.key() == "rect")
            pose.Load(setting, &object);
        else
            pose.LoadEntry(setting, &object);
    }

    // Blueprints leave out the transform, so components[0] of the blueprint belongs to
    // _components[1] of the object.
    for (std::size_t i = 0; i < blueprint.components.size(); ++i)
        Fields::Of(*object._components[i + 1]).Load(blueprint.components[i], &object);
    for (std::size_t i = 0; i < blueprint.children.size(); ++i)
        LoadFields(*object._children[i], blueprint.children[i]);
}

std::shared_ptr<SceneObject> SceneBuilder::Copy(const SceneObject& original)
{
    CloneMap copies;
    std::vector<Fields> copiedFields;
    auto copy = CopyTree(original, copies, copiedFields);
    // References are remapped only when the whole tree is copied, because one may point to an
    // object that is copied later. A target outside the tree is not in the map, so the copy goes
    // on sharing it with the original.
    for (const Fields& fields : copiedFields)
        fields.Remap(copies);
    return copy;
}

std::shared_ptr<SceneObject> SceneBuilder::CopyTree(const SceneObject& original, CloneMap& copies,
                                                    std::vector<Fields>& copiedFields)
{
    const std::shared_ptr<SceneObject> copy(new SceneObject);
    // isTemplate is left at its default and not taken over from the original.
    copy->name = original.name;
    copy->tag = original.tag;
    copy->_layer = original._layer;
    copy->_activeSelf = original._activeSelf;
    copies.emplace(&original, copy.get());

    for (const auto& each : original._components)
    {
        Component& component = *each;
        // typeid gives the actual class of the component, so an unregistered subclass throws here
        // and is not quietly copied as its base.
        const ComponentType* type = ComponentType::Find(typeid(component));
        if (!type)
            throw std::logic_error(TypeName(typeid(component)) + " is in no component table and cannot be cloned");
        auto twin = type->create();
        // Only described fields are carried over; the rest keep what the constructor gave them.
        // The Fields is kept for the later remapping and points into the twin, which stays where
        // it is when the vector grows.
        copiedFields.emplace_back(Fields::Of(*twin)).CopyFrom(Fields::Of(component));
        copies.emplace(&component, twin.get());
        // This comes last because the move empties `twin`.
        copy->Attach(std::move(twin));
    }
    for (const auto& child : original._children)
        CopyTree(*child, copies, copiedFields)->Link(copy.get());
    return copy;
}

Ref<SceneObject> SceneBuilder::Place(const std::shared_ptr<SceneObject>& object, SceneObject* parent)
{
    // Checked before linking, so a refused object is left as it was.
    if (parent && (parent->dying || parent->isTemplate))
        throw std::logic_error("'" + parent->name + "' takes no new children");
    object->Link(parent);
    BringToLife({object});
    return object;
}

void SceneBuilder::BringToLife(const SceneObject::List& objects)
{
    for (const auto& object : objects)
    {
        // Inactive components are included, and all objects finish this round before any component
        // is refreshed.
        for (const auto& component : object->GetAllInChildren<Component>(Inactive::Include))
            Guarded([&] { component->OnConstructed(); });
    }

    // Activity is settled for all the objects before the first Refresh, so no component reacts to
    // a half-updated tree. The shared pointers keep each component alive until its turn, even if
    // an earlier one removes it.
    std::vector<std::shared_ptr<Component>> woken;
    for (const auto& object : objects)
        object->PropagateActivity(woken);
    for (const auto& component : woken)
        component->Refresh();
}

}
