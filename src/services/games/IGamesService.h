#pragma once

#include "services/Services.h"

#include <functional>
#include <string>
#include <vector>

namespace Vantra
{
class Sprite;
}

namespace Zerith
{

struct GamesStatus
{
    // 0 is success.
    int code = 0;
    std::string name = "Success";
    std::string message;

    bool IsSuccess() const { return code == 0; }
};

// `value` means something only after a success.
template <class T>
struct GamesResult : GamesStatus
{
    T value{};
};

struct GamesPlayer
{
    std::string displayName;
    std::string iconImageUri;
};

struct LeaderboardScore
{
    // 1 is the top.
    std::int64_t rank = 0;
    std::int64_t rawScore = 0;
    std::string displayScore;
    GamesPlayer holder;
};

// The platform's player accounts and leaderboards.
class IGamesService
{
public:
    using Done = std::function<void(const GamesStatus&)>;
    template <class T>
    using Loaded = std::function<void(const GamesResult<T>&)>;

    virtual ~IGamesService() = default;

    virtual bool IsAvailable() const = 0;
    virtual void MakeAvailable(Done done) = 0;

    virtual bool HasLastSignedInAccount() const = 0;
    // Both ask for the account's ID and its basic profile. Only the second may show a dialog.
    virtual void SilentSignIn(Done done) = 0;
    virtual void SignIn(Done done) = 0;
    virtual void SignOut(Done done) = 0;
    virtual void RevokeAccess(Done done) = 0;

    virtual void LoadCurrentPlayer(Loaded<GamesPlayer> done) = 0;
    virtual void LoadImage(const std::string& address, Loaded<std::shared_ptr<Sprite>> done) = 0;

    virtual void SubmitScore(const std::string& board, std::int64_t score, const std::string& tag, Done done) = 0;
    virtual void LoadCurrentPlayerScore(const std::string& board, Loaded<LeaderboardScore> done) = 0;
    virtual void LoadPlayerCenteredScores(const std::string& board, int maxCount,
                                          Loaded<std::vector<LeaderboardScore>> done) = 0;
    // Opens the service's own screen.
    virtual void ShowAllLeaderboards() = 0;
};

}
