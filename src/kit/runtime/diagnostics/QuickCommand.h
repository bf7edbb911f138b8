#pragma once

#include "engine/core/Coroutine.h"
#include "kit/Kit.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Zerith
{

// What a console command's routine yields to write a line: `co_yield ConsoleLine("Done");`.
struct ConsoleLine final : IRoutine
{
    explicit ConsoleLine(std::string text) : text(std::move(text)) {}

    bool MoveNext() override { return false; }

    std::string text;
};

// A console command that is a plain function. It takes int, float and std::string parameters, and returns nothing, a
// line to write, or a routine. The console matches typed lines against a table of these.
struct QuickCommand
{
    enum class Parameter
    {
        Int,
        Float,
        String
    };
    using Argument = std::variant<int, float, std::string>;
    using Result = std::variant<std::monostate, std::string, Coroutine>;

    template <class Returned, class... Args>
    QuickCommand(std::string commandBody, std::string parametersExample, std::optional<std::string> description,
                 Returned (*function)(Args...))
        : commandBody(std::move(commandBody)),
          parametersExample(std::move(parametersExample)),
          description(std::move(description)),
          parameters{ParameterOf<std::decay_t<Args>>()...},
          returnsRoutine(std::same_as<Returned, Coroutine>),
          method([function](const std::vector<Argument>& arguments) {
              return Call(function, arguments, std::index_sequence_for<Args...>());
          })
    {
    }

    // The words that name the command.
    std::string commandBody;
    std::string parametersExample;
    // A command without one is not listed by the help.
    std::optional<std::string> description;
    std::vector<Parameter> parameters;
    bool returnsRoutine;
    // Takes one argument of the right kind for each parameter.
    std::function<Result(const std::vector<Argument>&)> method;

private:
    template <class T>
    static constexpr Parameter ParameterOf()
    {
        static_assert(std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string>,
                      "The command has parameters with unsupported types. You can use only int, float and string.");
        return std::same_as<T, int> ? Parameter::Int : std::same_as<T, float> ? Parameter::Float : Parameter::String;
    }

    template <class Returned, class... Args, std::size_t... index>
    static Result Call(Returned (*function)(Args...), [[maybe_unused]] const std::vector<Argument>& arguments,
                       std::index_sequence<index...>)
    {
        if constexpr (std::is_void_v<Returned>)
        {
            function(std::get<std::decay_t<Args>>(arguments.at(index))...);
            return {};
        }
        else
            return function(std::get<std::decay_t<Args>>(arguments.at(index))...);
    }
};

// Each layer with commands offers one, and the application hands them to the console.
using QuickCommandTable = std::vector<QuickCommand>;

}
