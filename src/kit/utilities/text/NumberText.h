#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Numbers as they stand in stored files, the same in every locale.
namespace Zerith
{

class FormatError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

// At most 7 significant digits: "0.1", "1E-05", "1.234568E+07", "NaN", "-Infinity".
std::string FloatText(float value);

// These accept white space around the number and a sign. They throw FormatError, or std::overflow_error.
int ParseInt(std::string_view text, int base = 10);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);

// Nothing where ParseInt would throw.
std::optional<int> TryParseInt(std::string_view text);

}
