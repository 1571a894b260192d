// A district's drift-run boards: the tabs of the drift-run panel (the run itself, the guild's and the players'
// boards) and the board with its scopes, global, around the player and among friends, one row a player.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "online/avatar/AvatarPreview.h"
#include "online/backend/BackendManager.h"

#include <optional>
#include <string>
#include <vector>

namespace torvask {

enum class LeaderboardType { Guild, Player };
enum class DriftRunMenu { Guild, Player, Race };

/// One row's data.
struct Scores {
    LeaderboardType type = LeaderboardType::Player;
    std::string playfabId;
    std::string scoreName;
    /// Empty when the player's avatar text cannot be read: the row then shows no figure.
    std::optional<AvatarData> avatar;
    long long rank = 0;
    long long score = 0;
};

/// One row of the board, made when a board first has a player for it.
class ScoreBoard {
public:
    explicit ScoreBoard(ui::Widget& row);

    void Init(const Scores& score);
    ui::Widget& Row() const { return *row; }

private:
    ui::Widget* row;
    AvatarPreview avatarPreview;
};

class LeaderboardManager : public Component {
public:
    static constexpr int rows = 100;

    LeaderboardState state = LeaderboardState::Region;
    LeaderboardType type = LeaderboardType::Player;

    /// The district whose board shows; set by the drift-run panel.
    std::string districtId;
    std::string districtName;

    void SwitchTabs(LeaderboardState scope);
    void SwitchGlobalLeaderboard() { SwitchTabs(LeaderboardState::Global); }
    void SwitchRegionLeaderboard() { SwitchTabs(LeaderboardState::Region); }
    void SwitchFriendsLeaderboard() { SwitchTabs(LeaderboardState::Friends); }
    void SwitchTypeBoard(LeaderboardType board);

    /// The rows shown now, in order.
    int ShownRows() const;

    void Created() override;

private:
    void GenerateLeaderboardUI();
    void HideRows();

    ui::Widget* screen = nullptr;
    const ui::Widget* blankRow = nullptr;
    /// At most `rows`, kept once made; reserved, so that the rows stay in place.
    std::vector<ScoreBoard> listScoreBoard;
    /// Only the reply to the last request fills the board.
    int request = 0;
};

/// The tabs over the drift-run panel.
class LeaderboardMenuManager : public Component {
public:
    /// The drift-run panel of a district opens on its run.
    void ShowDriftRunButton(const std::string& districtId, const std::string& districtName);
    void ShowGuildLeaderboardButton() { SwitchButton(DriftRunMenu::Guild); }
    void ShowPlayerLeaderboardButton() { SwitchButton(DriftRunMenu::Player); }
    void SwitchButton(DriftRunMenu menu);

    Handle<LeaderboardManager> leaderboardManager;

    void Created() override;

private:
    ui::Widget* screen = nullptr;
};

} // namespace torvask
