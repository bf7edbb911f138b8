/*
 * Converts a FloatRange to and from text, and loads one from scene data. Parse and ToString share
 * the bracketed form, and both keep the bounds in the order given.
 */
#include "kit/utilities/math/FloatRange.h"

#include "kit/utilities/text/NumberText.h"
#include "kit/utilities/text/Regex.h"

#include <fmt/core.h>

namespace Zerith
{

FloatRange FloatRange::Parse(std::string_view text)
{
    // Takes ".5" but not "5.", and allows no spaces inside the brackets.
    static const Regex parser(R"(\((?<min>\d*\.?\d+)[\,\;x](?<max>\d*\.?\d+)\))");
    if (const auto match = parser.Match(text))
        return {ParseFloat(match->Group("min")), ParseFloat(match->Group("max"))};
    throw FormatError(
        fmt::format("Can't to parse \"{}\" to FloatRange format. It must have next format: (float;float)", text));
}

std::string FloatRange::ToString() const
{
    return fmt::format("({0};{1})", FloatText(min), FloatText(max));
}

}

void Vantra::FieldCodec<Zerith::FloatRange>::Load(Zerith::FloatRange& range, const DataNode& node, SceneObject*)
{
    const auto [min, max] = node.AsVector2();
    range = {min, max};
}
