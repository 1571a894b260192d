/*
 * Fills the part card or the car card and then presents it with the same pop, burst, shine and
 * sound. A car's picture comes from the showcase in carGifts, which is set up before its texture
 * is taken and is released by Hide. The cards are references into the caller's screen, which must
 * outlive this object.
 */
#include "economy/rewards/PrizeCards.h"

#include "data/EnumNames.h"
#include "data/HarluneUtil.h"
#include "economy/rewards/Flourishes.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/Phrasebook.h"
#include "ui/widgets/WidgetEffects.h"

namespace torvask {

PrizeCards::PrizeCards(ui::Widget& screen) : twPrize(screen.Get("PartPrize")), twCarPrize(screen.Get("CarPrize")) {}

void PrizeCards::ShowPart(const Loot& line, AvailableLanguages language) const
{
    // Needs a line with a part; the lines in a Prize's bundle have one, as its constructor drops
    // the others.
    const CarParts& part = *line.carParts;
    ui::Widget& grades = twPrize.Get("Grades");
    ui::Widget& grade = grades.Get(NameOf(part.rarity));
    // The chips are named after the rarities, and just the matching one stays on. A new rarity
    // needs a chip of its name in the layout.
    for (const auto& chip : grades.Children())
        chip->SetActive(chip.get() == &grade);
    // The chip also supplies the card's accent, so grade colours are kept in the layout alone.
    twPrize.accent = grade.accent;
    twPrize.Get<ui::Sprite>("Picture").SetImage(part.icon);
    // A blueprint for three of a part reads as the translated prefix, the part's name and x3.
    twPrize.Get<ui::Label>("PrizeLabel")
        .Format("{}{} [FFF800]x{}[-]", part.bagType == Bag::Blueprint ? Translated("Blueprint : ") : "",
                HarluneUtil::GetLocalizedLabel(part.partsName, language), line.quantity);
    twPrize.Get<ui::Label>("Description").SetText(HarluneUtil::GetLocalizedLabel(part.description, language));
    Present(twPrize);
}

void PrizeCards::ShowCar(const CarObjStat& car) const
{
    const CarGifts& showcase = GameManager::instance->carGifts;
    showcase.show(car.carId);
    twCarPrize.Get<ui::Sprite>("Picture").SetTexture(showcase.picture());
    twCarPrize.Get<ui::Label>("PrizeLabel").Fill(car.carId);
    ShowCarCaption(false);
    Present(twCarPrize);
}

void PrizeCards::ShowCarLook(const CarObjStat& car, int kit, int liveryPos, std::string_view caption) const
{
    const CarGifts& showcase = GameManager::instance->carGifts;
    showcase.show(car.carId);
    // The car is put on show first and then dressed, and both come before the picture is taken.
    showcase.dress(car.carId, kit, liveryPos);
    twCarPrize.Get<ui::Sprite>("Picture").SetTexture(showcase.picture());
    // Set as it comes, without translation, so the caller passes the finished wording.
    twCarPrize.Get<ui::Label>("UnlockLabel").SetText(caption);
    ShowCarCaption(true);
    Present(twCarPrize);
}

// The car's own caption and description, or a kit's or livery's in their place.
void PrizeCards::ShowCarCaption(bool unlocked) const
{
    // Both sets are switched on every call, because the same card serves a plain car and an unlock
    // in turn.
    for (const char* name : {"PrizeLabel", "Description"})
        twCarPrize.Get(name).SetActive(!unlocked);
    for (const char* name : {"UnlockLabel", "UnlockNote"})
        twCarPrize.Get(name).SetActive(unlocked);
}

void PrizeCards::Present(ui::Widget& strip) const
{
    strip.PlayForward();
    Pop(strip.Get("Card"), 0.3f, 0.35f);
    Burst(strip.Get("Burst"), 28);
    SpriteEffectManager(strip.Get<ui::Sprite>("Picture")).DoShineVFX();
    SoundSFX::PlayRewardSFX();
}

// Puts both cards away without asking which was up, and ends the showcase even after a part.
void PrizeCards::Hide() const
{
    twPrize.PlayReverse();
    twCarPrize.PlayReverse();
    GameManager::instance->carGifts.endShow();
}

} // namespace torvask
