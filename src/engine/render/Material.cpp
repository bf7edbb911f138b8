/*
 * Looks up named materials and resolves their colours and numbers. One process-wide library is
 * filled from the resource data and hands out shared pointers; a separate process-wide table holds
 * the global values. A lookup tries the material's own map, then the globals, then white or 1.
 * Nothing resolved is stored, so a changed global shows at the next lookup.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/scene/Resources.h"

namespace Vantra
{

namespace
{

struct Globals
{
    std::map<std::string, Color> colors;
    std::map<std::string, float> numbers;
};

std::shared_ptr<Material> ReadMaterial(const DataNode& node)
{
    node.AllowOnly({"additive", "tint", "opacity"});
    auto material = std::make_shared<Material>(node.key());
    // An explicit false leaves the default, Blend::Alpha.
    if (const DataNode* additive = node.Find("additive"); additive && additive->AsBool())
        material->blend = Blend::Additive;
    if (const DataNode* tint = node.Find("tint"))
        material->tintProperty = tint->AsText();
    if (const DataNode* opacity = node.Find("opacity"))
        material->opacityProperty = opacity->AsText();
    return material;
}

struct Library
{
    Library()
    {
        Guarded([this] {
            // A resource that yields nothing is replaced by an empty node.
            const DataNode list = Resources::LoadData("materials").value_or(DataNode());
            // Entries with the same key replace each other, so the last one stays.
            for (const DataNode& node : list.Entries())
                materials[node.key()] = ReadMaterial(node);
        });
    }

    std::map<std::string, std::shared_ptr<Material>> materials;
};

template <class Value>
Value ValueOr(const std::map<std::string, Value>& values, const std::string& key, Value fallback)
{
    // Uses find, since operator[] would add an entry for a name that is merely asked about.
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

}

std::shared_ptr<Material> Material::Find(const std::string& name)
{
    auto material = ValueOr(ProcessWide<Library>().materials, name, {});
    if (!material)
        Log::ErrorOnce("There is no material named '" + name + "'");
    return material;
}

void Material::SetGlobalColor(const std::string& property, Color value)
{
    ProcessWide<Globals>().colors[property] = value;
}

void Material::SetGlobalFloat(const std::string& property, float value)
{
    ProcessWide<Globals>().numbers[property] = value;
}

Color Material::GetGlobalColor(const std::string& property)
{
    return ValueOr(ProcessWide<Globals>().colors, property, Color::white);
}

float Material::GetGlobalFloat(const std::string& property)
{
    return ValueOr(ProcessWide<Globals>().numbers, property, 1.f);
}

Color Material::GetColor(const std::string& property) const
{
    return ValueOr(colors, property, GetGlobalColor(property));
}

float Material::GetFloat(const std::string& property) const
{
    return ValueOr(numbers, property, GetGlobalFloat(property));
}

Color Material::Tint() const
{
    // A tint alpha of 0.5 with an opacity of 0.4 gives 0.2. With neither property set anywhere,
    // the result is opaque white.
    const Color tint = GetColor(tintProperty);
    return tint.WithAlpha(tint.a * GetFloat(opacityProperty));
}

}
