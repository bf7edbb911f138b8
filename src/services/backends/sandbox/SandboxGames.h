#pragma once

#include "engine/core/DataNode.h"
#include "services/games/IGamesService.h"

#include <map>

namespace Zerith
{

// One test account and one leaderboard, from a fixture. The account's consent and best score are kept in the prefs.
class SandboxGames final : public IGamesService
{
public:
    explicit SandboxGames(const DataNode& fixture);

    bool IsAvailable() const override { return true; }
    void MakeAvailable(Done done) override;

    bool HasLastSignedInAccount() const override;
    void SilentSignIn(Done done) override;
    void SignIn(Done done) override;
    void SignOut(Done done) override;
    void RevokeAccess(Done done) override;

    void LoadCurrentPlayer(Loaded<GamesPlayer> done) override;
    void LoadImage(const std::string& address, Loaded<std::shared_ptr<Sprite>> done) override;

    void SubmitScore(const std::string& board, std::int64_t score, const std::string& tag, Done done) override;
    void LoadCurrentPlayerScore(const std::string& board, Loaded<LeaderboardScore> done) override;
    void LoadPlayerCenteredScores(const std::string& board, int maxCount,
                                  Loaded<std::vector<LeaderboardScore>> done) override;
    void ShowAllLeaderboards() override;

private:
    LeaderboardScore ReadEntry(const DataNode& entry);
    // Fails while nobody is signed in.
    GamesStatus AccessStatus() const;
    LeaderboardScore MyScore() const;
    // At most `count` rows around the player's, best first.
    std::vector<LeaderboardScore> RowsAroundMe(int count) const;

    // The sprite behind each avatar address.
    std::map<std::string, std::string> avatars;
    LeaderboardScore me;
    std::vector<LeaderboardScore> rivals;
    bool signedIn = false;
};

}
