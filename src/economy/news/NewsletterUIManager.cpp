/*
 * Lists the news items, shows the one picked and lets its prize be claimed once. Show rebuilds the
 * rows from the loaded content, a tap on a row sets `selectedData`, and ClaimReward works on that
 * selection until CloseNews clears it. The ids stored with the user decide what counts as claimed,
 * for the rows, the open item and the notification alike.
 */
#include "economy/news/NewsletterUIManager.h"

#include "data/EnumNames.h"
#include "data/GlobalUserData.h"
#include "data/HarluneUtil.h"
#include "data/LootBoxArt.h"
#include "economy/loot/LootboxesGachaViewer.h"
#include "economy/loot/LootboxesVisualizer.h"
#include "economy/news/NewsContent.h"
#include "economy/news/NewsletterReedemHandler.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/Phrasebook.h"

#include <fmt/format.h>

namespace torvask {

NewsLetterUI::NewsLetterUI(const NewsData& news, ui::Widget& row) : data(news), button(row)
{
    button.Get<ui::Label>("Title").SetText(HarluneUtil::GetLocalizedLabel(data.newsName, Hub().userData->language()));
    Refresh();
}

// Claims are remembered by id alone, so an item whose `newsId` is changed in the content can be
// claimed again.
bool NewsLetterUI::Claimed() const
{
    return Hub().userData->data.newsletters.contains(data.newsId);
}

void NewsLetterUI::Refresh()
{
    const bool claimed = Claimed();
    button.Get("Unlocked").SetShown(claimed);
    button.Get("Locked").SetShown(!claimed);
    button.alpha = claimed ? 0.6f : 1;
}

void NewsletterUIManager::Created()
{
    // Needs the handler's Created to have run, as the inbox is a part of the screen loaded there.
    ui::Widget& screen = Hub().newsletterReedemHandler->Screen();
    inbox = &screen.Get("Inbox");
    item = &inbox->Get("Item");
    item->OnClick("ClaimReward", [this] { ClaimReward(); });
    item->OnClick("CloseNews", [this] {
        // The cancel sound plays only if an item really was open.
        if (CloseNews())
            SoundSFX::PlayCancelSFXButton();
    });
}

// Runs on entering the menu and again on each press of the news tab, so it resets the whole view:
// the other tab goes, the rows are made anew, and the prompt to pick takes the place of the item.
void NewsletterUIManager::Show()
{
    NewsletterReedemHandler& handler = *Hub().newsletterReedemHandler;
    handler.SetType(NewsletterReedemHandler::BlockerType::Newsletter);
    handler.Screen().Get("Reedem").PlayReverse();
    handler.Screen().Get<ui::Toggle>("ShowNews").SetOn(true);
    SoundSFX::PlaySFXButton();
    Generate();
    inbox->SetActive(true);
    inbox->alpha = 0;
    inbox->TweenAlpha(1, 0.2f);
    item->SetActive(false);
    item->alpha = 0;
    inbox->Get("Pick").SetShown(true);
}

void NewsletterUIManager::Close()
{
    // Clears the selection before the inbox goes; whether an item was open does not matter here.
    CloseNews();
    inbox->SetActive(false);
}

void NewsletterUIManager::Generate()
{
    ui::Widget& list = inbox->Get("Rows");
    // The old clones go before `rows` is cleared, since their click handlers refer to its
    // elements.
    list.DestroyClones();
    rows.clear();
    const std::vector<NewsData>& news = News().newsDataList;
    // Each handler below keeps a reference to its element. Without room for all of them up front,
    // growth could move the elements and leave the earlier handlers with dangling references.
    rows.reserve(news.size());
    for (const NewsData& each : news) {
        ui::Widget& row = list.Get("Row").Clone();
        row.name = "News_" + each.newsId;
        row.SetActive(true);
        NewsLetterUI& shown = rows.emplace_back(each, row);
        // The cast to a reference throws if the template row is not a button.
        dynamic_cast<ui::Button&>(row).onClick = [this, &shown] { ShowNews(shown); };
    }
}

// True while at least one listed item is unclaimed; with an empty list it is false.
bool NewsletterUIManager::notifOn() const
{
    const User& user = Hub().userData->data;
    return std::ranges::any_of(News().newsDataList,
                               [&user](const NewsData& news) { return !user.newsletters.contains(news.newsId); });
}

void NewsletterUIManager::ShowNews(NewsLetterUI& row)
{
    // This is the item that ClaimReward will pay.
    selectedData = &row.data;
    const AvailableLanguages language = Hub().userData->language();
    item->Get<ui::Label>("Header").SetText(HarluneUtil::GetLocalizedLabel(row.data.newsName, language));
    item->Get<ui::Label>("Log").SetText(HarluneUtil::GetLocalizedLabel(row.data.newsDesc, language));
    ShowPrize(row.data);
    SoundSFX::PlaySFXButton();
    inbox->Get("Pick").SetShown(false);
    item->SetActive(true);
    // The item opens from a fifth of its height to full size.
    item->scale = {1, 0.2f};
    item->TweenScale(1, 0.1f).SetEase(Ease::InOutBounce);
    item->PlayForward();
}

void NewsletterUIManager::ShowPrize(const NewsData& news)
{
    ui::Sprite& picture = item->Get<ui::Sprite>("Picture");
    ui::Label& quantity = item->Get<ui::Label>("Quantity");
    ui::Widget& claim = item->Get("ClaimReward");
    const bool claimed = Hub().userData->data.newsletters.contains(news.newsId);
    claim.SetShown(!claimed);
    // A claimed item shows a tick in place of its prize, and the claim button is already hidden by
    // now.
    if (claimed) {
        picture.SetImage("icons/tick");
        quantity.SetText(Translated("Claimed"));
        return;
    }
    switch (news.rewardType) {
    case RewardType::Credit:
        picture.SetImage("icons/credit");
        quantity.SetText(fmt::format("x{}", news.rewardCredit));
        break;
    case RewardType::Blitz:
        picture.SetImage("icons/blitz");
        quantity.SetText(fmt::format("x{}", news.rewardBlitz));
        break;
    case RewardType::SupplyDrop:
        picture.SetImage(LootBoxImage("box", news.lootType));
        quantity.SetText(fmt::format("x1 {}", NameOf(news.lootType)));
        break;
    case RewardType::CustomBox:
        // A bundle has no box type of its own here, so the Common picture stands for it whatever
        // it holds.
        picture.SetImage(LootBoxImage("box", LootBoxType::Common));
        quantity.SetText(Translated("x1 Box"));
        break;
    }
}

// What is paid is marked and saved before anything is shown of it, so a second tap, or the game stopped in the middle
// of the box's reveal, never pays it again; the reveal's own prizes are settled at the save when it is cut short.
void NewsletterUIManager::ClaimReward()
{
    GameManager& hub = Hub();
    const NewsData* news = selectedData;
    // Catches a press with no item selected as well as one on an item already claimed; both give
    // only the locked sound.
    if (!news || hub.userData->data.newsletters.contains(news->newsId)) {
        SoundSFX::PlayLockedSFX();
        return;
    }
    hub.userData->AddIndexNews(news->newsId);
    if (news->rewardType == RewardType::CustomBox && news->lootReward) {
        LootboxesVisualizer& viewer = *hub.lootboxVisualizer;
        // Reserved before the save below, which then covers the bundle and the claim mark
        // together. The listener later passes the same object to CommenceView, which carries on
        // with this prize and does not make a second.
        hub.gachaViewer->Reserve(*news->lootReward);
        // A listener left by an offer or news box that was never opened would otherwise run when
        // this one opens.
        viewer.OnAnimationFinishedEvent.clear();
        viewer.OnAnimationFinishedEvent.push_back(
            [reward = news->lootReward] { Hub().gachaViewer->CommenceView(*reward); });
        viewer.InitViewIAPBoxes(LootBoxType::None);
    } else {
        PayPrize(*news);
    }
    hub.SaveGame(false);
    SoundSFX::PlayRewardSFX();
    // Comes after the mark is set, so the refresh inside it shows the row as claimed.
    CloseNews();
}

// Returns whether an item was open, read before the selection is cleared; the back key and the
// close button use the answer. Calling it with nothing open is allowed and still refreshes the
// rows.
bool NewsletterUIManager::CloseNews()
{
    const bool open = selectedData != nullptr;
    selectedData = nullptr;
    item->PlayReverse();
    inbox->Get("Pick").SetShown(true);
    for (NewsLetterUI& row : rows)
        row.Refresh();
    return open;
}

} // namespace torvask
