/*
 * Declares functions that return a copy of a text wrapped in the console's colour, bold and italic
 * tags.
 */
#pragma once

#include "engine/core/Color.h"
#include "kit/Kit.h"

#include <optional>
#include <string>
#include <string_view>

// The rich-text styles of the console's lines.
namespace Zerith::ConsoleText
{

// Without a colour no colour tag is added.
std::string ColorizeText(std::string_view text, std::optional<Color> color, bool bold = false, bool italic = false);

std::string Error(std::string_view text);
std::string Success(std::string_view text);
std::string Alias(std::string_view text);
std::string Warning(std::string_view text);

}
