/*
 * Runs the dealership screen around one number, pointIndex, the catalogue position of the car on
 * show. Entering the screen sets it to the saved car and the arrows move it; after either,
 * CheckActiveCar redraws the model, the owned or for-sale widgets and the statistics. SelectCar
 * either races an owned car and leaves, or opens a prompt whose "yes" comes back through Proceed
 * to buy the car. The description panel is a layer on top, tracked by isDescOpen.
 */
#include "garage/dealership/VehicleSelect.h"

#include "cars/CarModelData.h"
#include "data/Catalogue.h"
#include "data/User.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "garage/Checkout.h"
#include "garage/GarageContext.h"
#include "garage/dealership/UserGarage.h"
#include "garage/display/CarFraming.h"
#include "garage/display/VehicleContainer.h"
#include "garage/editor/GarageCustomizer.h"
#include "garage/lobby/GarageRoom.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

namespace {

constexpr float closedDescriptionHeight = -500;

int CarCount()
{
    return static_cast<int>(Catalogue::Get().cars.size());
}

struct PriceTag {
    std::string_view icon;
    std::string text;
};

PromptSubject Subject(const CarObjStat& stat)
{
    // This price is for the prompt only; BuyCar charges by CostOf in UserGarage.cpp. The two must
    // choose the currency alike, or the player is asked one price and pays another.
    const Cost cost{.credit = stat.unlockType == UnlockType::Credit ? stat.creditPrice : 0,
                    .blitz = stat.unlockType == UnlockType::Blitz ? stat.blitzPrice : 0};
    return Checkout::Subject(stat.carName, CarModelData::Of(stat.carId).thumb, cost);
}

PriceTag PriceTagOf(const CarObjStat& stat)
{
    // With 3 of 10 blueprints the tag reads "3/10"; the count held is not capped, so 12 reads
    // "12/10". A car unlocked by key falls to the default and shows the lock.
    switch (stat.unlockType) {
    case UnlockType::Credit: return {"icons/credit", std::to_string(stat.creditPrice)};
    case UnlockType::Blitz: return {"icons/blitz", std::to_string(stat.blitzPrice)};
    case UnlockType::Blueprint:
        return {"icons/blueprint",
                fmt::format("{}/{}", UserGarageManager::BlueprintsHeld(stat), stat.requiredBlueprint)};
    default: return {"icons/lock", Translated("Locked")};
    }
}

} // namespace

void VehicleSelect::Created()
{
    // Loaded first, because the statistics, the index and the click handlers below all attach to
    // widgets of this screen.
    screen = &ui::Load("garage/dealership", *Hub().panel->twVehicleSelect);
    performance = {*screen, VehiclePerformanceVisual::dealershipScale};
    carIndex = CarOverallIndex(screen->Get<ui::Label>("OverallIndex"));
    screen->OnClick("NextCar", [this] { NextCar(); });
    screen->OnClick("PreviousCar", [this] { PreviousCar(); });
    screen->OnClick("Owned/SelectCar", [this] { SelectCar(); });
    screen->OnClick("ForSale/SelectCar", [this] { SelectCar(); });
    screen->OnClick("ShowDescriptionVehicle", [this] { ShowDescriptionVehicle(); });
    screen->OnClick("HideDescriptionVehicle", [this] { HideDescriptionVehicle(); });
    screen->OnClick("CloseVehicleMenu", [this] { CloseVehicleMenu(); });
    screen->OnClick("OpenGarageEditor", [] { Hub().garageCustomizer->Open(); });
    Hub().panel->OnEnter(MenuState::VehicleSelect, [this] { Initialize(); });
    Hub().notification->OnProceed(PromptType::CarShop, [this] { Proceed(); });
    Hub().screens.Add(Screen{.state = MenuState::VehicleSelect, .tutorial = TutorialType::Garage});
    // A car's description closes before the garage does.
    Hub().screens.Add(Pane{.panel = "twVehicleSelect", .over = MenuState::VehicleSelect, .close = [this] {
                               // Returning false says that there was nothing to close here, which
                               // leaves the step back to the garage itself.
                               if (!isDescOpen)
                                   return false;
                               HideDescriptionVehicle();
                               SoundSFX::PlayCancelSFXButton();
                               return true;
                           }});
    Hub().screens.OnBackOut([this] {
        // The test keeps the cancel sound from playing when no description is open.
        if (isDescOpen)
            HideDescriptionVehicle();
    });
}

const CarObjStat& VehicleSelect::stat() const
{
    // The position is checked: one outside the catalogue throws.
    return Catalogue::Get().cars.at(static_cast<std::size_t>(pointIndex));
}

void VehicleSelect::Initialize()
{
    // Set before CheckActiveCar, which draws whatever car this points to.
    pointIndex = PlayerRecord().indexCar;
    Hub().vehicleContainer->containerGarage->Get<GarageRoom>()->lensShift = CarFraming::Get().dealership;
    // Closes a description left from an earlier visit, without the sound that
    // HideDescriptionVehicle would play.
    MoveDescription(false);
    CheckActiveCar();
}

void VehicleSelect::TurnPage(int step)
{
    // Paging stops while a prompt is up, so the car that Proceed buys is still the one the player
    // was asked about.
    if (ShopsAreBusy())
        return;
    // Adding the count keeps the sum from going negative, as C++ would keep the sign in the
    // remainder. With 10 cars, back from 0 gives (0 - 1 + 10) % 10 = 9, and on from 9 gives 20 %
    // 10 = 0.
    pointIndex = (pointIndex + step + CarCount()) % CarCount();
    CheckActiveCar();
    SoundSFX::PlayNavSFX();
}

void VehicleSelect::CheckActiveCar()
{
    VehicleContainer& cars = *Hub().vehicleContainer;
    // Ownership is looked up again on each redraw, so a car just bought changes from for sale to
    // owned when Proceed calls this.
    available = UserGarageManager::CheckStatusCar(stat().carId);
    ShowOnly(cars.kitGarage, pointIndex);
    if (available) {
        cars.ShowGarageVehicle(pointIndex);
    } else {
        cars.SetLockedCarColor(pointIndex);
        SetPriceLabel();
    }
    screen->Get("Owned").SetActive(available);
    screen->Get("ForSale").SetActive(!available);
    screen->Get("Locked").SetActive(!available);
    screen->Get("InUse").SetActive(pointIndex == PlayerRecord().indexCar);
    SetViewer();
}

void VehicleSelect::SetPriceLabel()
{
    const PriceTag tag = PriceTagOf(stat());
    screen->Get<ui::Sprite>("Price/Icon").SetImage(tag.icon);
    screen->Get<ui::Label>("CarPrice").SetText(tag.text);
}

void VehicleSelect::SetViewer()
{
    // For a car that is not owned this is a factory record, so locked cars can be shown by the
    // same path.
    const CarAttributes record = RecordOf(stat());
    performance.Show(stat(), record);
    carIndex.Show(stat(), record);
    // Positions count from 0 and the player's from 1: the first of 10 cars reads "1/10".
    screen->Get<ui::Label>("IndexVehicle").Format("{}/{}", pointIndex + 1, CarCount());
    screen->Get<ui::Label>("VehicleName").SetText(stat().carName);
}

void VehicleSelect::SelectCar()
{
    if (ShopsAreBusy())
        return;
    // An owned car is put on show in the lobby and the workshop, recorded as the choice and saved
    // before the screen closes.
    if (UserGarageManager::CheckStatusCar(stat().carId)) {
        Hub().vehicleSpawner->CheckSelectedCar(pointIndex);
        Hub().SelectCar(pointIndex);
        Hub().SaveGame(false);
        // Nothing is paid at this point. When the price cannot be met, checkPrize has already told
        // the player why, and no prompt opens.
        CloseVehicleMenu();
    } else if (UserGarageManager::checkPrize(stat())) {
        Checkout::Ask(PromptType::CarShop, "Are you sure to buy this car ?", Subject(stat()));
    } else {
        SoundSFX::PlayCancelSFXButton();
    }
}

void VehicleSelect::Proceed()
{
    // BuyCar tests ownership and price again, so a "yes" that no longer holds changes nothing and
    // the screen stays as it is.
    if (UserGarageManager::BuyCar(stat()))
        CheckActiveCar();
}

void VehicleSelect::ShowDescriptionVehicle()
{
    const ui::Widget& panel = screen->Get("Description");
    panel.Get<ui::Label>("Title").SetText(stat().carName);
    panel.Get<ui::Sprite>("Picture").SetImage(CarModelData::Of(stat().carId).thumb);
    panel.Get<ui::Label>("Text").SetText(InPlayerLanguage(stat().desc));
    // Back to the top, as the panel is shared by all cars and may have been scrolled for the last
    // one.
    panel.Get<ui::ScrollView>("Scroll").SetOffset(0);
    SoundSFX::PlaySFXButton();
    MoveDescription(true);
}

void VehicleSelect::HideDescriptionVehicle()
{
    SoundSFX::PlayCancelSFXButton();
    MoveDescription(false);
}

void VehicleSelect::MoveDescription(bool open)
{
    // The flag changes at once and not when the tweens end, so the back handlers see the new state
    // during the movement.
    isDescOpen = open;
    screen->Get("Description").Play(open);
    ui::Widget& container = screen->Get("Description/Container");
    container.TweenScale(open ? 1.0f : 0.0f, 0.25f);
    // Closed, the container shrinks to nothing and sits at -500; open, it is full size at 0.
    container.TweenPosition({0, open ? 0 : closedDescriptionHeight}, 0.2f).SetEase(Ease::InOutBounce);
}

void VehicleSelect::CloseVehicleMenu()
{
    Hub().Transition(MenuState::Menu);
}

} // namespace torvask
