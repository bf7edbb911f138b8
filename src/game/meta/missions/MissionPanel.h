#pragma once

#include "game/Game.h"
#include "kit/runtime/content/ContextedBehaviour.h"
#include "kit/ui/UIRefresh.h"

namespace Vantra
{
class Text;
}

namespace Hexpop
{

class MissionTask;

// Lists the tasks of the session's mission with their progress.
class MissionPanel : public ContextedBehaviour, public IUIRefresh
{
public:
    static std::vector<std::string> GetLocalizationKeys();

    // The labels after the first are copies of it, made on demand.
    Ref<Text> GetTaskLabel(int index);

    bool IsRefreshEnabled() const override { return enabled(); }
    void Refresh() override;

    void Describe(Fields& fields) override;

    Ref<Text> title;
    Ref<Text> help;

private:
    Ref<Text> taskLabel;
    std::vector<Ref<Text>> taskLabels;
};

}
