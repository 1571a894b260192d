// The theme, the shared styles and the layout files of content/layouts, and the building of widgets from them.
#pragma once

#include "engine/content/Content.h"
#include "engine/ui/Widget.h"
#include "engine/ui/text/Fonts.h"

#include <map>

namespace torvask::ui {

class Layouts {
public:
    /// Reads the theme and the styles.
    Layouts();

    /// The root of the layout of that name, such as "shell/menu". A file is read again after a Forget.
    ContentNode Open(std::string_view name);
    /// `node` is from Open or Keep.
    Widget& Build(const ContentNode& node, Widget& parent);
    /// The keys of a widget that Build made, in a reading of its file.
    ContentNode Find(const LayoutPlace& place);
    /// A layout that is no file of content/layouts, such as a test's: it is kept for good.
    ContentNode Keep(ContentFile file);
    /// Lets go of the layout files read since the last call. A widget keeps only its place in its file, so that the
    /// widgets of every screen need not keep all the files they were built from.
    void Forget();

    std::optional<Color> FindColor(std::string_view name) const;

    FontFiles fontFiles;
    Color defaultAccent{1};

private:
    /// What a LayoutPlace's file is: a path under content/, or a file kept for good.
    struct Source {
        std::string path;
        std::optional<ContentFile> kept;
    };

    void ReadTheme(const ContentNode& theme);
    const ContentFile& Read(const std::string& path);
    LayoutPlace PlaceOf(const ContentNode& node) const;
    std::vector<ContentNode> StylesOf(const ContentNode& node) const;
    void RejectCycle(const ContentNode& node, int depth) const;
    std::optional<ContentNode> TypeOf(const ContentNode& node) const;
    void Apply(const ContentNode& node, Widget& widget);
    void AddChildren(const ContentNode& node, Widget& widget);
    void ApplyToDescendants(const ContentNode& changes, const Widget& widget);

    /// Read since the last Forget.
    std::map<std::string, ContentFile> files;
    std::map<std::string, ContentFile> styleFiles;
    std::vector<Source> sources;
    std::map<std::string, std::uint32_t, std::less<>> sourceOfPath;
    /// A file read, or a place looked up, since the last Forget.
    bool readSinceForget = false;
    std::map<std::string, ContentNode, std::less<>> styles;
    std::map<std::string, Color, std::less<>> colors;
};

} // namespace torvask::ui
