/*
 * Holds the achievement identifiers as strings on a scene component and lists them in Describe, so
 * that they can be handled by name like the fields of other components.
 */
#pragma once

#include "kit/utilities/scene/SceneComponentAssistant.h"
#include "services/Services.h"

namespace Hexpop
{

// The identifiers of the achievements. None is published with the games service, so the operations do nothing.
class GoogleAchievement final : public SceneComponentAssistant<GoogleAchievement>
{
public:
    static constexpr const char* placeholderID = "YOUR_AchievementId_HERE";

    std::string CollectCharacterID = placeholderID;
    std::string ClearNormalLevel = placeholderID;
    std::string ClearSpecialLevel = placeholderID;
    std::string ClearMissionLevel = placeholderID;
    std::string KilltheBoss = "PLACEHOLDER0000000";
    std::string Beginner;
    std::string Intermediate;
    std::string Master;
    // Unlike the strings above, the counters are not listed in Describe.
    int testcount_1 = 0;
    int testcount_2 = 0;
    int testcount_3 = 0;
    int testcount_4 = 0;

    void CollectCharacter(int /*num*/) {}
    void IncreaseNormalLevel(int /*num*/) {}
    void IncreaseSpecial(int /*count*/) {}
    void IncreaseMission(int /*count*/) {}
    void IncreaseKillTheBoss(int /*count*/) {}
    // ShowAchievementBtn calls this on a click, so the signature has to stay callable without
    // arguments.
    void ShowAchievement() {}

    void Describe(Fields& fields) override
    {
        SceneComponentAssistant::Describe(fields);
        // The quoted key is separate from the member: renaming the member alone leaves the key as
        // it was.
        fields("CollectCharacterID", CollectCharacterID);
        fields("ClearNormalLevel", ClearNormalLevel);
        fields("ClearSpecialLevel", ClearSpecialLevel);
        fields("ClearMissionLevel", ClearMissionLevel);
        fields("KilltheBoss", KilltheBoss);
        fields("Beginner", Beginner);
        fields("Intermediate", Intermediate);
        fields("Master", Master);
    }
};

}
