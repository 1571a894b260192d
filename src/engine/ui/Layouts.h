// The theme, the shared styles and the layout files of content/layouts, and the building of widgets from them.
#pragma once

#include "engine/content/Content.h"
#include "engine/ui/text/Fonts.h"

#include <map>

namespace torvask::ui {

class Widget;

class Layouts {
public:
    /// Reads the theme and the styles.
    Layouts();

    /// The root of the layout of that name, such as "shell/menu". A file is read once.
    ContentNode Open(std::string_view name);
    /// `node` must outlive the widget.
    Widget& Build(const ContentNode& node, Widget& parent);

    std::optional<Color> FindColor(std::string_view name) const;

    FontFiles fontFiles;
    Color defaultAccent{1};

private:
    void ReadTheme(const ContentNode& theme);
    ContentNode OpenFile(const std::string& path);
    std::vector<ContentNode> StylesOf(const ContentNode& node) const;
    void RejectCycle(const ContentNode& node, int depth) const;
    std::optional<ContentNode> TypeOf(const ContentNode& node) const;
    void Apply(const ContentNode& node, Widget& widget);
    void AddChildren(const ContentNode& node, Widget& widget);
    void ApplyToDescendants(const ContentNode& changes, const Widget& widget);

    std::map<std::string, ContentFile> files;
    std::map<std::string, ContentNode, std::less<>> styles;
    std::map<std::string, Color, std::less<>> colors;
};

} // namespace torvask::ui
