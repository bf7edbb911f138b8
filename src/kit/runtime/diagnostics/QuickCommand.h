#pragma once

#include "engine/core/Coroutine.h"
#include "kit/Kit.h"
#include "kit/utilities/text/Regex.h"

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

// The routine of a command that writes one line and ends.
Coroutine Answer(std::string line);

// A console command that is a plain function. It takes int, float and std::string parameters, and returns nothing, a
// line to write, or a routine. The console matches typed lines against a table of these.
class QuickCommand
{
public:
    enum class Parameter
    {
        Int,
        Float,
        String
    };
    using Argument = std::variant<int, float, std::string>;

    // For a function that returns a routine and has an error to report.
    static Coroutine Error(std::string_view text);

    // `commandBody` is the words that name the command. Without a description the help does not list it.
    template <class Returned, class... Args>
    QuickCommand(std::string_view commandBody, std::string parametersExample, std::optional<std::string> description,
                 Returned (*function)(Args...))
        : commandBody(CollapseBlanks(commandBody)),
          parametersExample(std::move(parametersExample)),
          description(std::move(description)),
          parameters{ParameterOf<std::decay_t<Args>>()...},
          regex(BuildRegex()),
          returnsRoutine(std::same_as<Returned, Coroutine>),
          method([function](const Arguments& arguments) {
              return Call(function, arguments, std::index_sequence_for<Args...>());
          })
    {
    }

    // Gives the routine to run when the words and their arguments stand anywhere in the line, in the same letter case.
    // A function that throws is logged; if it was to give the routine, the line counts as not matching.
    bool TryExecute(std::string_view command, Coroutine& logic) const;
    // Empty without a description.
    std::string Help() const;

private:
    using Arguments = std::vector<Argument>;
    using Result = std::variant<std::monostate, std::string, Coroutine>;
    using Method = std::function<Result(const Arguments&)>;

    static std::string CollapseBlanks(std::string_view words);
    static Coroutine Execute(Method method, Arguments arguments);
    Regex BuildRegex() const;

    template <class T>
    static constexpr Parameter ParameterOf()
    {
        static_assert(std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string>,
                      "The command has parameters with unsupported types. You can use only int, float and string.");
        return std::same_as<T, int> ? Parameter::Int : std::same_as<T, float> ? Parameter::Float : Parameter::String;
    }

    template <class Returned, class... Args, std::size_t... index>
    static Result Call(Returned (*function)(Args...), [[maybe_unused]] const Arguments& arguments,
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

    std::string commandBody;
    std::string parametersExample;
    std::optional<std::string> description;
    std::vector<Parameter> parameters;
    Regex regex;
    bool returnsRoutine;
    Method method;
};

// Each layer with commands offers one, and the application hands them to the console.
using QuickCommandTable = std::vector<QuickCommand>;

}
