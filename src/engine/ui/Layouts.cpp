/*
 * Turns JSON nodes into a tree of widgets. The constructor loads the theme and the styles first,
 * because building looks styles up by name. Build settles a widget's type, adds it to its parent,
 * notes its place in its source and hands the node to Apply, which recurses through styles,
 * includes and children. Each source has a number that outlives Forget, so a widget's place still
 * leads Find back to its keys once the file has been dropped and is read again.
 */
#include "engine/ui/Layouts.h"

#include "engine/ui/Key.h"
#include "engine/ui/Widgets.h"

#include <sstream>
#include <stdexcept>
#include <utility>

namespace torvask::ui {
namespace {

// Depths 0 to 16 pass, so a chain of up to 17 styles is accepted and a longer one counts as a
// cycle.
constexpr int deepestStyle = 16;

template <class T>
Widget& AddAs(Widget& parent)
{
    return parent.Add<T>();
}

Widget& AddOfType(const std::optional<ContentNode>& type, Widget& parent)
{
    constexpr std::pair<std::string_view, Widget& (*)(Widget&)> types[] = {
        {"panel", AddAs<Widget>},    {"label", AddAs<Label>},      {"sprite", AddAs<Sprite>}, {"box", AddAs<Box>},
        {"button", AddAs<Button>},   {"toggle", AddAs<Toggle>},    {"slider", AddAs<Slider>}, {"grid", AddAs<Grid>},
        {"field", AddAs<TextField>}, {"scroll", AddAs<ScrollView>}};
    const std::string wanted = type ? type->As<std::string>() : "panel";
    for (const auto& [name, add] : types)
        if (name == wanted)
            return add(parent);
    // Reached only when a type was given: without one, "panel" has already been found in the
    // table.
    type->Fail("there is no type of widget " + wanted);
}

// The keys that Layouts handles itself; Apply hands the others to the widget's ReadKey.
bool IsStructure(std::string_view key)
{
    return key == "type" || key == "style" || key == "children" || key == "include" || key == "set";
}

} // namespace

Layouts::Layouts()
{
    Content::ReadJson("layouts/theme.json", [this](const ContentNode& theme) { ReadTheme(theme); });
    for (const std::string& path : Content::List("layouts/styles", ".json")) {
        const ContentFile& file = styleFiles.try_emplace(path, path).first->second;
        file.LeaveKeysToReader();
        sourceOfPath.emplace(path, static_cast<std::uint32_t>(sources.size()));
        sources.push_back({path, file});
        // The style files share one set of names, so the same name in two of them fails.
        for (const auto& [name, style] : file.Root().Members())
            if (!styles.emplace(name, style).second)
                style.Fail("the style is already defined at " + styles.at(name).Where());
    }
    // Waits until all files are read, because a style may build on one from another file. TypeOf
    // and Apply follow styles with no depth limit of their own.
    for (const auto& [name, style] : styles)
        RejectCycle(style, 0);
}

void Layouts::ReadTheme(const ContentNode& theme)
{
    const ContentNode fonts = theme["fonts"];
    fonts.Required("regular", fontFiles.regular);
    fonts.Required("bold", fontFiles.bold);
    fonts.Required("fallback", fontFiles.fallback);
    for (const auto& [name, color] : theme["colors"].Members())
        colors[name] = color.As<Color>();
    // The colours must be in the map by now, as the accent is given by name.
    const auto accent = FindColor(theme.Get<std::string>("accent"));
    if (!accent)
        theme["accent"].Fail("expected the name of one of the colours");
    defaultAccent = *accent;
}

std::optional<Color> Layouts::FindColor(std::string_view name) const
{
    const auto found = colors.find(name);
    return found == colors.end() ? std::nullopt : std::optional(found->second);
}

ContentNode Layouts::Open(std::string_view name)
{
    return Read(fmt::format("layouts/{}.json", name)).Root();
}

const ContentFile& Layouts::Read(const std::string& path)
{
    if (const auto style = styleFiles.find(path); style != styleFiles.end())
        return style->second;
    const auto [file, opened] = files.try_emplace(path, path);
    if (opened) {
        readSinceForget = true;
        // Every key is read into a widget, which turns down those it does not know.
        file->second.LeaveKeysToReader();
        // After a Forget the path still has its number, so reading it again adds no second source.
        if (sourceOfPath.try_emplace(path, static_cast<std::uint32_t>(sources.size())).second)
            sources.push_back({path, std::nullopt});
    }
    return file->second;
}

ContentNode Layouts::Keep(ContentFile file)
{
    file.LeaveKeysToReader();
    return sources.emplace_back(Source{{}, std::move(file)}).kept->Root();
}

LayoutPlace Layouts::PlaceOf(const ContentNode& node) const
{
    const auto place = static_cast<std::uint32_t>(node.Place());
    if (const auto path = sourceOfPath.find(node.File()); path != sourceOfPath.end())
        return {path->second, place};
    // Kept files have no entry in `sourceOfPath`, so they are searched one by one, newest first.
    for (std::size_t source = sources.size(); source-- > 0;)
        if (sources[source].kept && sources[source].kept->Holds(node))
            return {static_cast<std::uint32_t>(source), place};
    throw std::logic_error(node.File() + ": a layout that was neither opened nor kept");
}

void Layouts::Forget()
{
    if (!std::exchange(readSinceForget, false))
        return;
    // Style files stay loaded, since `styles` holds nodes of theirs; only their places are let go.
    files.clear();
    for (const auto& [path, style] : styleFiles)
        style.ForgetPlaces();
}

ContentNode Layouts::Find(const LayoutPlace& place)
{
    const Source& source = sources.at(place.file);
    // Read adds no source for a path that already has one, so `source` stays valid during the
    // call.
    return (source.kept ? *source.kept : Read(source.path)).At(place.place);
}

// Names are split at white space and kept in the order written: "card wide" gives two styles,
// "card" first.
std::vector<ContentNode> Layouts::StylesOf(const ContentNode& node) const
{
    std::vector<ContentNode> found;
    const auto key = node.Find("style");
    if (!key)
        return found;
    std::istringstream names(key->As<std::string>());
    for (std::string name; names >> name;) {
        if (!styles.contains(name))
            key->Fail("there is no style " + name);
        found.push_back(styles.at(name));
    }
    return found;
}

void Layouts::RejectCycle(const ContentNode& node, int depth) const
{
    if (depth > deepestStyle)
        node.Fail("the style builds on itself");
    for (const ContentNode& style : StylesOf(node))
        RejectCycle(style, depth + 1);
}

// The node's own type wins, then that of the first listed style that has one, searched depth
// first. Other keys go the opposite way: a later style is read over an earlier one.
std::optional<ContentNode> Layouts::TypeOf(const ContentNode& node) const
{
    if (const auto own = node.Find("type"))
        return own;
    for (const ContentNode& style : StylesOf(node))
        if (const auto type = TypeOf(style))
            return type;
    return std::nullopt;
}

Widget& Layouts::Build(const ContentNode& node, Widget& parent)
{
    Widget& widget = AddOfType(TypeOf(node), parent);
    widget.source = PlaceOf(node);
    // Forget must do its work even after a Build that read no file, because PlaceOf has looked up
    // a place.
    readSinceForget = true;
    Apply(node, widget);
    return widget;
}

void Layouts::Apply(const ContentNode& node, Widget& widget)
{
    // Styles go first, so that the node's own keys are read after theirs and can override them.
    // Each of these calls ends in a Refresh too, so a widget may be refreshed several times.
    for (const ContentNode& style : StylesOf(node))
        Apply(style, widget);
    // Children must exist before "set" looks for them by name, and before Refresh, in which a
    // Slider finds its parts.
    AddChildren(node, widget);
    for (const auto& [name, value] : node.Members())
        if (!IsStructure(name) && !widget.ReadKey({name, value}))
            value.Fail("unknown key");
    if (const auto changes = node.Find("set"))
        ApplyToDescendants(*changes, widget);
    widget.Refresh();
}

void Layouts::AddChildren(const ContentNode& node, Widget& widget)
{
    // The root of the included layout becomes a child of this widget, ahead of the node's own
    // children.
    if (const auto included = node.Find("include"))
        Build(Open(included->As<std::string>()), widget);
    if (const auto children = node.Find("children"))
        for (const ContentNode& child : children->Items())
            Build(child, widget);
}

void Layouts::ApplyToDescendants(const ContentNode& changes, const Widget& widget)
{
    for (const auto& [name, keys] : changes.Members()) {
        Widget* descendant = widget.Find(name);
        if (!descendant)
            keys.Fail("there is no widget of that name inside");
        // Going through Apply lets a change bring styles and children as well as plain keys.
        Apply(keys, *descendant);
    }
}

} // namespace torvask::ui
