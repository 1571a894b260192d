// The news inbox: one row for each news item, and the open item with its prize, claimed once.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <vector>

namespace torvask {

struct NewsData;

/// One row of the inbox.
class NewsLetterUI {
public:
    NewsLetterUI(const NewsData& news, ui::Widget& row);

    const NewsData& data;
    ui::Widget& button;

    bool Claimed() const;
    /// Shows the claimed or unclaimed mark.
    void Refresh();
};

class NewsletterUIManager : public Component {
public:
    /// The inbox tab.
    void Show();
    void Close();
    /// Some news item is not claimed yet: the menu's badge.
    bool notifOn() const;
    /// The claim control of the open item.
    void ClaimReward();
    /// Closes the open item; false when none was open.
    bool CloseNews();

    const NewsData* selectedData = nullptr;

    void Created() override;

private:
    void Generate();
    void ShowNews(NewsLetterUI& row);
    void ShowPrize(const NewsData& news);

    ui::Widget* inbox = nullptr;
    ui::Widget* item = nullptr;
    std::vector<NewsLetterUI> rows;
};

} // namespace torvask
