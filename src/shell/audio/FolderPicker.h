// Our own folder picker, in the game's style: the folders of the one it is in, each with how many songs it holds.
// Touch or click a folder to go in, Up to go out, Load to take the folder shown; on a keyboard the arrows choose,
// Enter goes in, Backspace goes out and Escape cancels.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace torvask {

class FolderPicker : public Component {
public:
    /// A folder never lists more than this many others.
    static constexpr std::size_t mostShown = 200;

    bool IsOpen() const { return static_cast<bool>(picked); }
    /// `then` hears the folder, or nothing when the picker was cancelled.
    void Open(const std::filesystem::path& start, std::function<void(std::optional<std::filesystem::path>)> then);
    void Cancel() { Close(std::nullopt); }
    void Load() { Close(current); }
    void GoUp();
    void GoInto(std::size_t entry);
    const std::filesystem::path& Current() const { return current; }

    void Created() override;
    void Frame() override;

private:
    void Show(const std::filesystem::path& folder);
    void Select(std::size_t entry);
    void Close(std::optional<std::filesystem::path> folder);

    ui::Widget* root = nullptr;
    ui::Widget* blank = nullptr;
    std::filesystem::path current;
    std::vector<std::filesystem::path> folders;
    std::vector<ui::Widget*> rows;
    std::size_t selected = 0;
    std::function<void(std::optional<std::filesystem::path>)> picked;
};

} // namespace torvask
