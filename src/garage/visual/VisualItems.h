// The cards of the visual shop and the livery shop, each made from the blank card in its page's list.
#pragma once

#include "engine/ui/Forward.h"

namespace torvask {

/// One body kit of the saved car.
class VisualIndexItem {
public:
    VisualIndexItem(const ui::Widget& blank, int stage);

    void Init() const;
    /// Wears the kit, or shows what it takes.
    void Click() const;

    ui::Widget* card;
    int indexPos;
};

/// One livery of the kit that the saved car wears.
class LiveryIndexItem {
public:
    LiveryIndexItem(const ui::Widget& blank, int stage, int position);

    /// `shownPosition` is that of the livery on the car in the workshop.
    void Init(int shownPosition) const;
    bool isUnlocked() const;
    /// Wears the livery, or tries it on.
    void OnClick() const;
    void Buy() const;

    ui::Widget* card;
    int kit;
    int liveryIndexPos;
    /// In the numbering that runs through all of the car's lists.
    int liveryIndex;
};

} // namespace torvask
