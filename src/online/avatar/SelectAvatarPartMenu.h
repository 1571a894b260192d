// The avatar editor: a gender, four type tabs and a grid of items. Every choice goes at once into the account's avatar
// and the player record.
#pragma once

#include "engine/scene/Component.h"
#include "online/avatar/AvatarPreview.h"

#include <optional>

namespace torvask {

class SelectAvatarPartMenu : public Component {
public:
    /// `editor` is a widget of the layout "online/avatar_editor".
    explicit SelectAvatarPartMenu(ui::Widget& editor);

    AvatarGender targetAvatarGender = AvatarGender::Male;
    AvatarType targetAvatarType = AvatarType::Head;

    void Init();
    void OpenAvatarChoose();
    void CloseAvatarChoose();
    void ButtonConfirmSelection() { CloseAvatarChoose(); }
    void UpdateAvatarType(AvatarType type);
    /// Wears the item in that cell.
    void UpdateTargetAvatarProfile(std::size_t index);
    void ButtonChangeAvatarGender();
    void SetMaleData(const AvatarData& data) { dataMale = data; }
    void SetFemaleData(const AvatarData& data) { dataFemale = data; }

    void Created() override;

private:
    AvatarData& RememberedAvatar() { return targetAvatarGender == AvatarGender::Male ? dataMale : dataFemale; }
    ui::Widget& Tab(AvatarType type) const;
    void UpdateButtonTypeTextureAll();
    void OpenType(AvatarType type);
    void ShowOpenType();
    void AddPreviewAvatarItem();
    void SetPreviewAvatarItem();
    std::size_t CurrentCell() const;
    void Wear(std::size_t index);
    void UpdatePosition();

    ui::Widget& twPanelSelectionAvatarPart;
    AvatarPreview avatarPreview;
    AvatarData dataMale;
    AvatarData dataFemale;
    /// Those of the open type and gender, cell by cell.
    std::vector<const AvatarProfileItem*> items;
    std::vector<ui::Button*> cells;
    std::size_t selectedItemId = 0;
};

} // namespace torvask
