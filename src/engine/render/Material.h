#pragma once

#include "engine/core/DataNode.h"

#include <map>
#include <memory>

namespace Vantra
{

enum class Blend
{
    Alpha,
    Additive
};

// Named colours and numbers that feed the tint of everything drawn with them. Materials are listed in the resource
// "materials", and each is shared by all its users.
class Material
{
public:
    // Null, and logged once, when there is none of that name.
    static std::shared_ptr<Material> Find(const std::string& name);

    // For every material that has no value of its own under that name.
    static void SetGlobalColor(const std::string& property, Color value);
    static void SetGlobalFloat(const std::string& property, float value);
    // White and 1 until they are set.
    static Color GetGlobalColor(const std::string& property);
    static float GetGlobalFloat(const std::string& property);

    explicit Material(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color value) { colors[property] = value; }
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { numbers[property] = value; }

    // The colour named by `tintProperty`, its alpha multiplied by the number named by `opacityProperty`.
    Color Tint() const;

    Blend blend = Blend::Alpha;
    std::string tintProperty = "_Color";
    std::string opacityProperty = "_Opacity";

private:
    std::string _name;
    std::map<std::string, Color> colors;
    std::map<std::string, float> numbers;
};

}
