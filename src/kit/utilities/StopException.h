#pragma once

#include <exception>

namespace Zerith
{

// For abandoning a piece of work on purpose.
class StopException : public std::exception
{
};

}
