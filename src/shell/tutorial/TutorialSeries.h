// One screen's tutorial: its pages in order, over a shade that takes every touch. It runs on real time.
#pragma once

#include "shell/tutorial/Spotlight.h"
#include "shell/tutorial/TutorialSequence.h"

#include <memory>

namespace torvask {

class TutorialSeries : public Tracked {
public:
    TutorialSeries(const TutorialScript& script, ui::Widget& parent);

    const TutorialType type;
    ui::Widget& panel;
    Spotlight spotlight;
    std::vector<std::unique_ptr<TutorialSequence>> sequences;
    std::size_t indexSequence = 0;
    /// It is running.
    bool inited = false;

    void Init();
    void Show();
    void Next();
    /// Marks it finished in the record.
    void End();
    /// As End, after the last page's action.
    void Skip();
    /// Takes it off the screen, finished or not.
    void Close();

private:
    void ShowFirstPage();
};

} // namespace torvask
