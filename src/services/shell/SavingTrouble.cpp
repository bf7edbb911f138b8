/*
 * One constant notice serves both functions, so the keys reported are those of the notice shown.
 */
#include "services/shell/SavingTrouble.h"

#include "services/backends/SystemSheet.h"

namespace Zerith::SavingTrouble
{

namespace
{

constexpr Notice notSaved{"icon-info", "Services/Saving/title", "Services/Saving/message"};

}

void Tell()
{
    notSaved.Show();
}

std::vector<std::string> GetKeys()
{
    return notSaved.Keys();
}

}
