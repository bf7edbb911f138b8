/*
 * Simulates a player's account and a leaderboard from a fixture that lists the player and the
 * rivals. Requests for the player or for scores are answered through Later, with a status that
 * AccessStatus derives from `signedIn`. Ranks are not stored: MyScore and RowsAroundMe work them
 * out on each call from the rivals and the best score in the prefs. Board names and tags are
 * ignored, so they all lead to the same scores.
 */
#include "services/backends/sandbox/SandboxGames.h"

#include "engine/platform/Prefs.h"
#include "engine/render/Sprite.h"
#include "kit/utilities/collections/Collections.h"
#include "kit/utilities/text/Strings.h"
#include "services/backends/Later.h"
#include "services/backends/SystemSheet.h"

#include <fmt/core.h>

namespace Zerith
{

namespace
{

constexpr const char* consentKey = "sandbox.account";
constexpr const char* scoreKey = "sandbox.score";
constexpr int rowsOnScreen = 7;

const GamesStatus signInRequired{4, "SignInRequired", "Nobody is signed in"};
const GamesStatus notFound{8, "NotFound", "There is no such image"};
const GamesStatus cancelled{16, "Canceled", "The player declined"};

}

SandboxGames::SandboxGames(const DataNode& fixture)
{
    // ReadEntry also registers the avatar of each entry, which is how LoadImage later knows the
    // addresses.
    me = ReadEntry(fixture["player"]);
    for (const DataNode& rival : fixture["rivals"].Items())
        rivals.push_back(ReadEntry(rival));
}

void SandboxGames::MakeAvailable(Done done)
{
    Later(done, GamesStatus());
}

bool SandboxGames::HasLastSignedInAccount() const
{
    // The key's presence counts, not its value. SignOut leaves it in place, so a silent sign-in
    // works afterwards, whereas RevokeAccess deletes it.
    return Prefs::HasKey(consentKey);
}

void SandboxGames::SilentSignIn(Done done)
{
    signedIn = HasLastSignedInAccount();
    // The status is worked out now and not in the next frame, so the flag has to be set first.
    Later(done, AccessStatus());
}

void SandboxGames::SignIn(Done done)
{
    const auto message = fmt::format("Sign in to the sandbox as {}?", me.holder.displayName);
    SystemSheet::Show({"icon-gamepad", "Test account", message, "Sign in", "Cancel"}, [=, this](bool agreed) {
        signedIn = agreed;
        if (agreed)
            Prefs::SetInt(consentKey, 1);
        // Called directly, since the sheet itself delivers its answer a frame after the card
        // closes.
        done(agreed ? GamesStatus() : cancelled);
    });
}

void SandboxGames::SignOut(Done done)
{
    signedIn = false;
    Later(done, GamesStatus());
}

void SandboxGames::RevokeAccess(Done done)
{
    Prefs::DeleteKey(consentKey);
    Later(done, GamesStatus());
}

void SandboxGames::LoadCurrentPlayer(Loaded<GamesPlayer> done)
{
    // The player's data are filled in even when the status is a failure, so a caller has to check
    // the status first.
    Later(done, GamesResult<GamesPlayer>{AccessStatus(), me.holder});
}

void SandboxGames::LoadImage(const std::string& address, Loaded<std::shared_ptr<Sprite>> done)
{
    // The check comes first because operator[] would add an entry for an unknown address. Such an
    // address and a sprite that cannot be found both end in `notFound`.
    const auto sprite = avatars.contains(address) ? Sprite::Find(avatars[address]) : nullptr;
    Later(done, GamesResult<std::shared_ptr<Sprite>>{sprite ? GamesStatus() : notFound, sprite});
}

void SandboxGames::SubmitScore(const std::string&, std::int64_t score, const std::string&, Done done)
{
    // A score that is not better leaves the prefs alone, yet the reply is still a success for a
    // signed-in player. The prefs hold an int, so larger values are capped: 3000000000 is stored
    // as 2147483647.
    if (signedIn && score > MyScore().rawScore)
        Prefs::SetInt(scoreKey, static_cast<int>(std::min<std::int64_t>(score, std::numeric_limits<int>::max())));
    Later(done, AccessStatus());
}

void SandboxGames::LoadCurrentPlayerScore(const std::string&, Loaded<LeaderboardScore> done)
{
    Later(done, GamesResult<LeaderboardScore>{AccessStatus(), MyScore()});
}

void SandboxGames::LoadPlayerCenteredScores(const std::string&, int maxCount,
                                            Loaded<std::vector<LeaderboardScore>> done)
{
    Later(done, GamesResult<std::vector<LeaderboardScore>>{AccessStatus(), RowsAroundMe(maxCount)});
}

void SandboxGames::ShowAllLeaderboards()
{
    std::vector<std::string> lines;
    for (const LeaderboardScore& row : RowsAroundMe(rowsOnScreen))
        lines.push_back(fmt::format("{}.  {}  –  {}", row.rank, row.holder.displayName, row.displayScore));
    SystemSheet::Show({"icon-leaderboard", "Test leaderboard", Join(lines, "\n"), "Close"});
}

LeaderboardScore SandboxGames::ReadEntry(const DataNode& entry)
{
    const std::string& sprite = entry["avatar"].AsText();
    const std::string address = "https://example.com/avatars/" + sprite;
    avatars[address] = sprite;
    const int score = entry["score"].AsInt();
    // The rank is left unset, because it depends on the other entries.
    return {.rawScore = score, .displayScore = ToText(score), .holder = {entry["name"].AsText(), address}};
}

GamesStatus SandboxGames::AccessStatus() const
{
    return signedIn ? GamesStatus() : signInRequired;
}

// Of equal scores, the older ranks higher.
LeaderboardScore SandboxGames::MyScore() const
{
    // Until a score has been stored, the one from the fixture stands.
    const int score = Prefs::GetInt(scoreKey, static_cast<int>(me.rawScore));
    // With a score of 500 against rivals at 900, 500 and 300, two are ahead and the rank is 3.
    const int ahead = Count(rivals, [score](const LeaderboardScore& rival) { return rival.rawScore >= score; });
    return {ahead + 1, score, ToText(score), me.holder};
}

std::vector<LeaderboardScore> SandboxGames::RowsAroundMe(int count) const
{
    std::vector<LeaderboardScore> rows = rivals;
    // Added last, so that a sort that keeps equal items in order puts the player behind rivals
    // with the same score, in line with MyScore.
    rows.push_back(MyScore());
    SortDescending(rows, &LeaderboardScore::rawScore);
    std::int64_t rank = 0;
    for (LeaderboardScore& row : rows)
        row.rank = ++rank;

    // `rank` now equals the number of rows, so no more than that are shown, and none for a
    // negative count.
    const std::int64_t shown = std::clamp<std::int64_t>(count, 0, rank);
    // Centres the window on the player and shifts it to stay within the list. With 10 rows and 7
    // shown, rank 9 gives 9 - 1 - 3 = 5, clamped to 3, hence ranks 4 to 10. Rank 2 gives -2,
    // clamped to 0, hence ranks 1 to 7.
    const auto first = rows.begin() + std::clamp<std::int64_t>(MyScore().rank - 1 - shown / 2, 0, rank - shown);
    return {first, first + shown};
}

}
