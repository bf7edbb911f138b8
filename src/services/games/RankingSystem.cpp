/*
 * Sends scores to the leaderboard and turns the answers into a display. SubmitScore starts
 * ISubmitRotine, which waits in turn for the submission, the page of scores around the player and
 * the player's own score. TakeRank compares that score with curRank, and a rise leads to
 * ISetNewRankInfo, which looks up the overtaken player in lScores. ILoadMyInfo fills curRank after
 * a sign-in, to give the first submission something to compare with. A wish to see the leaderboard
 * while signed out waits in IsShowLeaderboard.
 */
#include "services/games/RankingSystem.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/runtime/diagnostics/Diagnostics.h"
#include "kit/utilities/text/Strings.h"
#include "services/games/Avatars.h"
#include "services/games/MyGoogleManager.h"
#include "services/games/Reply.h"

#include <algorithm>

namespace Hexpop
{

namespace
{

constexpr float secondsBeforeLoading = 0.1f;
// The player and one neighbour on each side.
constexpr int centeredScoreCount = 3;
constexpr int testScoreStep = 100;

bool IsSignedIn()
{
    // A scene without a manager counts as signed out.
    const auto manager = MyGoogleManager::Instance();
    return manager && manager->IsLogIn();
}

RankingSystem::Rank RankOf(const LeaderboardScore& score)
{
    return {score.rank, score.rawScore, score.displayScore};
}

// Anybody can choose a name that looks like markup.
void WriteName(Text& label, const std::string& name)
{
    label.SetRichText(false);
    label.SetText(name);
}

// Without a picture the stand-in stays.
void ShowAvatar(Image& image, std::shared_ptr<Sprite> avatar)
{
    if (avatar)
        image.SetSprite(std::move(avatar));
}

}

void RankingSystem::SubmitScore(int score)
{
    Log::Info("SubmitScore   ~~ {}", score);
    if (IsSignedIn())
        Submit(score);
}

void RankingSystem::ShowLeaderboard()
{
    const auto manager = MyGoogleManager::Instance();
    if (!manager)
        return;
    if (manager->IsLogIn())
        OpenLeaderboard();
    else
    {
        // Set before the flow starts, so that OnCbangeLogin finds it however soon the answer
        // comes. A failed sign-in leaves it set, and the next successful one opens the
        // leaderboard.
        IsShowLeaderboard = true;
        manager->SignInFlow();
    }
}

void RankingSystem::OpenLeaderboard()
{
    Services::games().ShowAllLeaderboards();
    IsShowLeaderboard = false;
}

void RankingSystem::Describe(Fields& fields)
{
    SceneComponentAssistant::Describe(fields);
    fields("ani", ani);
    fields("newRecordAni", newRecordAni);
    fields("myIcon", myIcon);
    fields("myIcon2", myIcon2);
    fields("competitionIcon", competitionIcon);
    fields("myNameLbl", myNameLbl);
    fields("myNameLbl2", myNameLbl2);
    fields("myRankLbl", myRankLbl);
    fields("otherNameLbl", otherNameLbl);
    fields("otherRankLbl", otherRankLbl);
    fields("leaderboardsId", leaderboardsId);
}

void RankingSystem::Start()
{
    const Ref self(this);
    Diagnostics::AddDelegate("Show Leaderboard", [self] { self->ShowLeaderboard(); });
    Diagnostics::AddDelegate("SubmitScore++", [self] {
        // The test score grows with each use, 100, then 200, then 300, so that every submission
        // beats the one before.
        if (IsSignedIn())
            self->Submit(self->testLevelScore += testScoreStep);
    });
    Diagnostics::AddDelegate("My Score Info", [self] {
        if (!self->curRank)
            self->StartCoroutine(self->ILoadMyInfo());
    });

    MyGoogleManager::Instance()->OnCbangeLogin.Add(this, &RankingSystem::OnCbangeLogin);
    // The event reports later changes only. This call covers a sign-in that was finished before
    // the subscription.
    OnCbangeLogin(IsSignedIn());
}

void RankingSystem::OnCbangeLogin(bool b)
{
    if (!b)
        return;
    StartCoroutine(ILoadMyInfo());
    if (IsShowLeaderboard)
        OpenLeaderboard();
}

void RankingSystem::Submit(std::int64_t score)
{
    // This also stops ILoadMyInfo. If its request has not gone out yet, curRank stays empty and
    // TakeRank makes the submitted result the starting point.
    StopAllCoroutines();
    StartCoroutine(ISubmitRotine(score));
}

void RankingSystem::ShowMyself() const
{
    const auto manager = MyGoogleManager::Instance();
    ShowAvatar(*myIcon, manager->myIcon);
    ShowAvatar(*myIcon2, manager->myIcon);
    WriteName(*myNameLbl, manager->MyDisplayName);
    WriteName(*myNameLbl2, manager->MyDisplayName);
}

// A smaller rank is better. With rank 5 and score 900 kept, a new rank 3 is stored and gives true.
// Rank 5 with 950 is stored and plays newRecordAni, but gives false. Rank 7 is dropped and gives
// false, so curRank keeps the better place.
bool RankingSystem::TakeRank(const Rank& newRank)
{
    if (!curRank)
    {
        curRank = newRank;
        Log::Info("ISubmitRotine  4 이전에 로드된 스코어가 없어서 리턴 curRank.rank {}  RawScore  {}", newRank.rank,
                  newRank.RawScore);
        // With nothing to compare against, the first known rank is no rise, so nothing is
        // displayed.
        return false;
    }

    Log::Info("ISubmitRotine  4   curRank.rank {}  newRank.rank {} curRank RawScore  {} newRank RawScore  {}",
              curRank->rank, newRank.rank, curRank->RawScore, newRank.RawScore);
    if (newRank.rank < curRank->rank)
    {
        curRank = newRank;
        Log::Info("ISubmitRotine  5 올라간 랭킹을 표시한다");
        return true;
    }
    if (newRank.rank > curRank->rank)
        return false;

    if (newRank.RawScore > curRank->RawScore)
    {
        curRank = newRank;
        newRecordAni->Play();
        Log::Info("ISubmitRotine  4   순위 변동은 없는데 이전보다 점수가 높다면 newRecordAni ");
    }
    else
        Log::Info("ISubmitRotine  4   순위 변동없고 점수도 이전보다 높지 않아서 브레이크");
    return false;
}

// The answer counts even if a submission has cancelled this routine by then.
Coroutine RankingSystem::ILoadMyInfo()
{
    co_yield WaitForSeconds(secondsBeforeLoading);
    Services::games().LoadCurrentPlayerScore(leaderboardsId, [self = Ref(this)](const auto& score) {
        if (self && score.IsSuccess())
            self->curRank = RankOf(score.value);
    });
}

Coroutine RankingSystem::ISubmitRotine(std::int64_t score)
{
    Log::Info("ISubmitRotine  Start  ");
    ShowMyself();

    // Each answer is logged, and the page kept, as it comes: a later submission that has stopped this routine by then
    // does not hide it.
    const Reply<GamesStatus> submitted;
    Services::games().SubmitScore(leaderboardsId, score, "Tag", submitted.Receiver([score](const GamesStatus& status) {
        Log::Info("{}{}", status.IsSuccess() ? "ISubmitRotine isSuccess 1 " : "ISubmitRotine failed 1 ", score);
    }));
    co_yield submitted;
    if (!submitted->IsSuccess())
        co_return;

    using Page = GamesResult<std::vector<LeaderboardScore>>;
    const Reply<Page> page;
    Services::games().LoadPlayerCenteredScores(
        leaderboardsId, centeredScoreCount, page.Receiver([self = Ref(this)](const Page& loaded) {
            // A failed load empties the list, so that neighbours from an earlier submission are
            // not taken for current ones.
            if (self)
                self->lScores = loaded.IsSuccess() ? loaded.value : std::vector<LeaderboardScore>();
            Log::Write(LogType::Info,
                       loaded.IsSuccess()
                           ? "LoadPlayerCenteredScores   ------------------------------------------------"
                           : "ISubmitRotine  2 failed ");
        }));
    co_yield page;
    if (!page->IsSuccess())
        co_return;

    // Asked for after the submission has succeeded, so that the rank can reflect the new score,
    // and after the page, because ISetNewRankInfo needs lScores filled.
    const Reply<GamesResult<LeaderboardScore>> mine;
    Services::games().LoadCurrentPlayerScore(
        leaderboardsId, mine.Receiver([](const GamesResult<LeaderboardScore>& loaded) {
            Log::Write(LogType::Info, loaded.IsSuccess() ? "ISubmitRotine  3 success " : "ISubmitRotine  3 failed ");
        }));
    co_yield mine;
    // TakeRank has stored curRank whenever it returns true, and ISetNewRankInfo relies on that
    // when it dereferences it.
    if (mine->IsSuccess() && TakeRank(RankOf(mine->value)))
        co_yield ISetNewRankInfo();
}

Coroutine RankingSystem::ISetNewRankInfo()
{
    // The overtaken player stands one place below: after a rise from 5 to 3, rank 4 is sought. The
    // page may hold no such rank, for instance when the player is last, and then no display is
    // played.
    const auto overtaken = std::ranges::find(lScores, curRank->rank + 1, &LeaderboardScore::rank);
    if (overtaken == lScores.end())
    {
        Log::Info("ISetNewRankInfo 1 나보다 하나 아래의 경쟁자를 찾을수 없다");
        co_return;
    }

    myRankLbl->SetText(ToText(curRank->rank));
    otherRankLbl->SetText(ToText(overtaken->rank));
    WriteName(*otherNameLbl, overtaken->holder.displayName);
    // The routine waits for the download to end, so the animation starts with the picture in
    // place. A failed download does not hold it back.
    co_yield DownloadAvatar(overtaken->holder.iconImageUri,
                            [this](std::shared_ptr<Sprite> avatar) { ShowAvatar(*competitionIcon, avatar); });
    ani->Play();
}

}
