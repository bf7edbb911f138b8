#pragma once

#include "content/builder/Converter.h"

// Both write the kit's text format, and take all their sources at once. docs/content.md describes the sources.
namespace Hexpop::Content
{

// "data/<Name>.yaml", or the files of "data/<Name>/", give "Data/<Name>.zs".
std::vector<Product> ConvertData(const std::vector<std::filesystem::path>& sources);

// The files of "languages/<Language>/" give "Languages/<Language>.json" and a name in "Languages/list.ini".
std::vector<Product> ConvertLanguages(const std::vector<std::filesystem::path>& sources);

}
