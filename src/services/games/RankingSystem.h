#pragma once

#include "kit/utilities/scene/SceneComponentAssistant.h"
#include "services/games/IGamesService.h"

#include <optional>

namespace Vantra
{
class Animation;
class Image;
class Text;
}

namespace Hexpop
{

// Submits best scores to the leaderboard and shows what they changed: a new record, or whom the player overtook.
class RankingSystem final : public SceneComponentAssistant<RankingSystem>
{
public:
    struct Rank
    {
        // 1 is the top.
        std::int64_t rank = 0;
        std::int64_t RawScore = 0;
        // As the service writes it.
        std::string score;
    };

    // The rank-up display, and that of a better score at the same rank.
    Ref<Animation> ani;
    Ref<Animation> newRecordAni;
    Ref<Image> myIcon;
    Ref<Image> myIcon2;
    Ref<Image> competitionIcon;
    Ref<Text> myNameLbl;
    Ref<Text> myNameLbl2;
    Ref<Text> myRankLbl;
    Ref<Text> otherNameLbl;
    Ref<Text> otherRankLbl;
    std::string leaderboardsId = "YOUR_LeaderboardsId_HERE";

    // The player's last known place.
    std::optional<Rank> curRank;

    // Returns at once, and cancels a submission that is still under way. Nothing is sent while signed out.
    void SubmitScore(int score);
    // Signs the player in first, if need be.
    void ShowLeaderboard();
    void OpenLeaderboard();

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnCbangeLogin(bool b);
    void Submit(std::int64_t score);
    void ShowMyself() const;
    // Keeps and announces a new rank that is no worse. True when the player has moved up.
    bool TakeRank(const Rank& newRank);

    Coroutine ILoadMyInfo();
    Coroutine ISubmitRotine(std::int64_t score);
    Coroutine ISetNewRankInfo();

    // The scores around the player's, as of the last submission.
    std::vector<LeaderboardScore> lScores;
    int testLevelScore = 0;
    // The leaderboard opens at the next sign-in.
    bool IsShowLeaderboard = false;
};

}
