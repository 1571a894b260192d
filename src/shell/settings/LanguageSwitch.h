// The settings' choice between English and Indonesian.
#pragma once

#include "engine/ui/Forward.h"

#include <functional>

namespace torvask {

/// Shows the interface in the language that is stored.
void ApplyStoredLanguage();

class LanguageSwitch {
public:
    LanguageSwitch(const ui::Widget& screen, std::function<void()> switched);
    LanguageSwitch(const LanguageSwitch&) = delete;

    void Next() { Step(1); }
    void Previous() { Step(-1); }

private:
    void Step(int direction);

    ui::Label& languageLabel;
    std::function<void()> onSwitched;
};

} // namespace torvask
