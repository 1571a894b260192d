/*
 * Opens and closes the news menu and passes each action on to the tab in front. `type` records
 * that tab and decides which panel Close shuts, while `state` keeps the menu transitions from
 * being repeated.
 */
#include "economy/news/NewsletterReedemHandler.h"

#include "economy/news/NewsletterUIManager.h"
#include "economy/news/ReedemCodeController.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

void NewsletterReedemHandler::Created()
{
    // Loaded before anything asks for Screen(), which dereferences this pointer; the inbox does so
    // in its own Created.
    screen = &ui::Load("rewards/news", *Hub().panel->twNewsletterReedemCode);
    screen->OnClick("Close", [this] { Close(); });
    screen->OnClick("ShowNews", [] { Hub().newsLetter->Show(); });
    screen->OnClick("ShowReedem", [] { Hub().reedemCode->Show(); });
    // The type needs its namespace here, because inside the class the plain name finds the member
    // function Screen().
    Hub().screens.Add(torvask::Screen{.state = MenuState::NewsletterReedemCode, .back = [this] {
                                          Close();
                                          return BackKey::Kept;
                                      }});
    // The open item lies over the list: the back key closes it first.
    Hub().screens.Add(Pane{.panel = "twNewsletterReedemCode", .over = MenuState::NewsletterReedemCode, .close = [] {
                               // True only if an item was open, so the key's handler can tell
                               // whether this press closed something.
                               return Hub().newsLetter->CloseNews();
                           }});
}

void NewsletterReedemHandler::Show()
{
    // The transition and the backdrop's fade run only on the way in; a repeated call just brings
    // the inbox back.
    if (state != MultipleMenusState::Show) {
        Hub().Transition(MenuState::NewsletterReedemCode);
        screen->Get("Backdrop").alpha = 0;
        screen->Get("Backdrop").TweenAlpha(1, 0.2f);
        state = MultipleMenusState::Show;
    }
    Hub().newsLetter->Show();
}

void NewsletterReedemHandler::Close()
{
    if (type == BlockerType::Reedem)
        Hub().reedemCode->Close();
    else
        Hub().newsLetter->Close();
    // Reset after the branch above has used it, so the next Close starts from the inbox.
    type = BlockerType::Newsletter;
    Hide();
    SoundSFX::PlayCancelSFXButton();
}

void NewsletterReedemHandler::Hide()
{
    // A second call makes no second transition to the menu.
    if (state == MultipleMenusState::Hide)
        return;
    state = MultipleMenusState::Hide;
    Hub().Transition(MenuState::Menu);
}

} // namespace torvask
