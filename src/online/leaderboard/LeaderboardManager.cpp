/*
 * Turns a choice of tab into a filled board. The panel's tabs go through SwitchButton, which hands
 * the board type to SwitchTypeBoard; that and the scope tabs end in SwitchTabs, where the request
 * is made. The rows arrive later in the backend's playerLeaderboard, and GenerateLeaderboardUI
 * copies them into row widgets that are kept from board to board. The district must be set before
 * a request, as ShowDriftRunButton does when a run opens.
 */
#include "online/leaderboard/LeaderboardManager.h"

#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "online/avatar/AvatarRecord.h"
#include "ui/notification/NotificationManager.h"
#include "ui/panels/PanelManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace torvask {

namespace {

// In the order of LeaderboardState, whose value is the index that SwitchTabs passes to Choose.
constexpr std::array scopeTabs{"SwitchGlobalLeaderboard", "SwitchRegionLeaderboard", "SwitchFriendsLeaderboard"};
// In the order of DriftRunMenu: Race has the value 2, so its toggle stands last.
constexpr std::array menuTabs{"ShowGuildLeaderboardButton", "ShowPlayerLeaderboardButton", "ShowDriftRunButton"};

void Choose(const ui::Widget& screen, std::span<const char* const> tabs, std::size_t chosen)
{
    for (std::size_t tab = 0; tab < tabs.size(); ++tab)
        screen.Get<ui::Toggle>(tabs[tab]).SetOn(tab == chosen);
}

} // namespace

ScoreBoard::ScoreBoard(ui::Widget& row) : row(&row), avatarPreview(row.Get("Avatar"))
{
    // Another player's name is text: brackets in it are not markup.
    row.Get<ui::Label>("Name").style.markup = false;
}

// Rows are reused for other players, so each part is written again, the figure's visibility
// included.
void ScoreBoard::Init(const Scores& score)
{
    ui::Widget& avatar = row->Get("Avatar");
    avatar.SetActive(score.avatar.has_value());
    if (score.avatar)
        avatarPreview.UpdateAvatarPreview(*score.avatar);
    // Ranks below ten get a leading zero: 7 shows as 07, 10 as 10.
    row->Get<ui::Label>("Rank").SetText(score.rank < 10 ? fmt::format("[i]0{}[/i]", score.rank)
                                                        : fmt::format("[i]{}[/i]", score.rank));
    row->Get<ui::Label>("Name").SetText(score.scoreName);
    row->Get<ui::Label>("Score").SetText(fmt::format("[i]{}[/i]", score.score));
    row->Get<ui::Label>("PlayerId").SetText("#" + score.playfabId);
}

void LeaderboardManager::Created()
{
    GameManager& hub = *GameManager::instance;
    screen = &ui::Load("online/leaderboard", *hub.panel->twDriftRun);
    screen->OnClick("SwitchGlobalLeaderboard", [this] { SwitchGlobalLeaderboard(); });
    screen->OnClick("SwitchRegionLeaderboard", [this] { SwitchRegionLeaderboard(); });
    screen->OnClick("SwitchFriendsLeaderboard", [this] { SwitchFriendsLeaderboard(); });
    blankRow = &screen->Get("Rows/Row");
    // The rows are made as a board first needs them: most players never open one.
    listScoreBoard.reserve(rows);
}

void LeaderboardManager::HideRows()
{
    for (ScoreBoard& row : listScoreBoard)
        row.Row().SetActive(false);
    screen->Get("Empty").SetActive(false);
}

// Counts active widgets instead of entries, because an entry without an avatar leaves its row
// hidden.
int LeaderboardManager::ShownRows() const
{
    return static_cast<int>(std::count_if(listScoreBoard.begin(), listScoreBoard.end(),
                                          [](const ScoreBoard& row) { return row.Row().IsActive(); }));
}

void LeaderboardManager::SwitchTypeBoard(LeaderboardType board)
{
    type = board;
    SwitchTabs(state);
}

void LeaderboardManager::SwitchTabs(LeaderboardState scope)
{
    GameManager& hub = *GameManager::instance;
    state = scope;
    Choose(*screen, scopeTabs, static_cast<std::size_t>(scope));
    HideRows();
    // Takes a number even when the game turns out to be offline, so earlier replies are out of
    // date from here on. If Global was request 4 and Friends is 5, the reply to 4 finds 5 in
    // `request` and is dropped.
    const int asked = ++request;
    if (hub.internetOFF()) {
        hub.notification->AlertNotification("Connection Failure !");
        // An earlier request may have left the loading sign up, and its reply no longer takes it
        // down.
        hub.notification->HideLoading();
        return;
    }
    hub.notification->ShowLoading();
    screen->Get<ui::Label>("DistrictLabel").Fill(districtName);
    hub.backend->GetLeaderboardData(
        districtId, scope,
        [this, asked] {
            if (asked == request)
                GenerateLeaderboardUI();
        },
        [this, asked] {
            // A late failure must not take down the loading sign of a newer request.
            if (asked != request)
                return;
            GameManager::instance->notification->HideLoading();
            GameManager::instance->notification->AlertNotification("Failed to get leaderboard data");
        });
}

void LeaderboardManager::GenerateLeaderboardUI()
{
    GameManager& hub = *GameManager::instance;
    hub.notification->HideLoading();
    const std::vector<LeaderboardEntry>& board = hub.backend->playerLeaderboard;
    // Grows the pool to what this board needs, at most 100: with 12 rows made and 30 entries, 18
    // are added. They start hidden, since the loop below may skip their entry.
    while (listScoreBoard.size() < std::min(board.size(), static_cast<std::size_t>(rows)))
        listScoreBoard.emplace_back(blankRow->Clone()).Row().SetActive(false);
    for (std::size_t i = 0; i < board.size() && i < listScoreBoard.size(); ++i) {
        const LeaderboardEntry& entry = board[i];
        // A row without an avatar is not shown; its rank goes to nobody else.
        if (entry.avatarUrl.empty())
            continue;
        // Positions count from 0 and ranks from 1, so position 0 becomes rank 1.
        listScoreBoard[i].Init({.type = type,
                                .playfabId = entry.playFabId,
                                .scoreName = entry.displayName,
                                .avatar = AvatarFromJson(entry.avatarUrl),
                                .rank = entry.position + 1,
                                .score = entry.statValue});
        listScoreBoard[i].Row().SetActive(true);
    }
    screen->Get("Empty").SetActive(ShownRows() == 0);
    screen->Get<ui::ScrollView>("Scroll").SetOffset(0);
}

void LeaderboardMenuManager::Created()
{
    GameManager& hub = *GameManager::instance;
    screen = &hub.panel->twDriftRun->Get("Leaderboard");
    screen->OnClick("ShowDriftRunButton", [this] { SwitchButton(DriftRunMenu::Race); });
    screen->OnClick("ShowGuildLeaderboardButton", [this] { ShowGuildLeaderboardButton(); });
    screen->OnClick("ShowPlayerLeaderboardButton", [this] { ShowPlayerLeaderboardButton(); });
    hub.events.Listen<DriftRunOpened>(
        *this, [this](const DriftRunOpened& run) { ShowDriftRunButton(run.districtId, run.districtName); });
}

void LeaderboardMenuManager::ShowDriftRunButton(const std::string& districtId, const std::string& districtName)
{
    // The district goes in first, because a board tab pressed from now on requests with it.
    // Opening on Race requests nothing itself.
    leaderboardManager->districtId = districtId;
    leaderboardManager->districtName = districtName;
    SwitchButton(DriftRunMenu::Race);
}

void LeaderboardMenuManager::SwitchButton(DriftRunMenu menu)
{
    Choose(*screen, menuTabs, static_cast<std::size_t>(menu));
    screen->Get("Board").SetActive(menu != DriftRunMenu::Race);
    if (ui::Widget* run = screen->Parent()->Find("RaceSheet"))
        run->SetActive(menu == DriftRunMenu::Race);
    if (menu == DriftRunMenu::Race)
        return;
    // The third scope tab serves both boards, so its label follows the board.
    screen->Get<ui::Label>("SwitchFriendsLeaderboard/Label")
        .SetText(menu == DriftRunMenu::Player ? "Friends" : "Guild");
    // Comes last because it starts the request, with the scope chosen before, or Region at first.
    leaderboardManager->SwitchTypeBoard(menu == DriftRunMenu::Player ? LeaderboardType::Player
                                                                     : LeaderboardType::Guild);
}

} // namespace torvask
