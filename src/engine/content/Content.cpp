/*
 * Parses JSON text into a shared document and hands out light nodes that point at values inside
 * it. Reaching an object's member through Find or Members marks it as asked for, and a later walk
 * over the tree fails at a member without a mark. Marks and places are kept by the address of a
 * value, so the tree must not change once it is parsed. A failure searches the tree for its
 * value's path and throws it in a ContentError.
 */
#include "engine/content/Content.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace torvask {

using Json = nlohmann::ordered_json;

struct ContentDocument {
    std::string name;
    Json root;
    std::unordered_set<const Json*> asked;
    // Once this is false the marks mean nothing, and RejectUnknownKeys refuses to run.
    bool recordsAsked = true;
    /// Each value's place, made when one is first asked for.
    std::unordered_map<const Json*, std::size_t> places;

    static const Json& ValueOf(const ContentNode& node) { return *static_cast<const Json*>(node.value); }

    ContentNode Ask(const Json& value)
    {
        if (recordsAsked)
            asked.insert(&value);
        return {*this, &value};
    }

    // A value's place is its number when the values are counted depth first, each before what is inside it.
    void Number(const Json& value, std::size_t& next)
    {
        places.emplace(&value, next++);
        if (value.is_structured())
            for (const Json& child : value)
                Number(child, next);
    }

    // Walks in the same order as Number, so the two must change together. `left` counts down
    // across the whole walk: in {"a": [5], "b": 7} the root is 0, a is 1, the 5 is 2 and b is 3,
    // so place 3 passes three values and stops at b.
    static const Json* AtPlace(const Json& value, std::size_t& left)
    {
        if (left == 0)
            return &value;
        --left;
        if (value.is_structured())
            for (const Json& child : value)
                if (const Json* found = AtPlace(child, left))
                    return found;
        return nullptr;
    }

    void RejectUnknownKeys(const Json& value)
    {
        if (!value.is_structured())
            return;
        for (const Json& child : value) {
            // Only members of objects are judged, since Items leaves list items unmarked. An
            // object nobody asked for fails here itself, before its contents are looked at.
            if (value.is_object() && !asked.contains(&child))
                ContentNode(*this, &child).Fail("unknown key");
            RejectUnknownKeys(child);
        }
    }
};

namespace {

const Json& Expect(const ContentNode& node, bool holds, std::string_view what)
{
    if (!holds)
        node.Fail(fmt::format("expected {}", what));
    return ContentDocument::ValueOf(node);
}

/// Searched for only when something is wrong, so that a node need not carry its path.
std::optional<std::string> PathTo(const Json& from, const Json& wanted)
{
    // An empty path means that the value is `from` itself, while nullopt means that it is not in
    // this branch. In a list the key is the index, which gives paths such as /2/topSpeed.
    if (&from == &wanted)
        return "";
    if (from.is_structured())
        for (const auto& item : from.items())
            if (const auto rest = PathTo(item.value(), wanted))
                return "/" + item.key() + *rest;
    return std::nullopt;
}

template <int count>
void ReadNumbers(const ContentNode& node, glm::vec<count, float>& value)
{
    // The count is checked before reading, because the loop below writes one axis per item and
    // would run past the vector on a longer list.
    Expect(node, node.IsArray() && node.Items().size() == count, fmt::format("a list of {} numbers", count));
    int axis = 0;
    for (const ContentNode& item : node.Items())
        Read(item, value[axis++]);
}

std::vector<std::function<void()>>& Tunings()
{
    // Made on first use, because Tunings at namespace scope register from several source files,
    // whose order of initialisation the language leaves open.
    static std::vector<std::function<void()>> tunings;
    return tunings;
}

} // namespace

ContentNode ContentNode::operator[](std::string_view key) const
{
    if (const auto node = Find(key))
        return *node;
    Fail(fmt::format("missing key \"{}\"", key));
}

std::optional<ContentNode> ContentNode::Find(std::string_view key) const
{
    const Json& object = Expect(*this, IsObject(), "an object");
    const auto match = object.find(std::string(key));
    return match == object.end() ? std::nullopt : std::optional(document->Ask(*match));
}

// Leaves no mark, so a key that is only tested with this still counts as unknown. A value that is
// not an object has no keys and gives false.
bool ContentNode::Has(std::string_view key) const
{
    return ContentDocument::ValueOf(*this).contains(std::string(key));
}

std::vector<ContentNode> ContentNode::Items() const
{
    std::vector<ContentNode> items;
    for (const Json& item : Expect(*this, IsArray(), "a list"))
        items.push_back({*document, &item});
    return items;
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Members() const
{
    std::vector<std::pair<std::string, ContentNode>> members;
    // Marks every direct member, so an object read this way may use any names. Keys deeper inside
    // must still be asked for.
    for (const auto& member : Expect(*this, IsObject(), "an object").items())
        members.emplace_back(member.key(), document->Ask(member.value()));
    return members;
}

bool ContentNode::IsNull() const
{
    return ContentDocument::ValueOf(*this).is_null();
}
bool ContentNode::IsBool() const
{
    return ContentDocument::ValueOf(*this).is_boolean();
}
bool ContentNode::IsNumber() const
{
    return ContentDocument::ValueOf(*this).is_number();
}
bool ContentNode::IsString() const
{
    return ContentDocument::ValueOf(*this).is_string();
}
bool ContentNode::IsArray() const
{
    return ContentDocument::ValueOf(*this).is_array();
}
bool ContentNode::IsObject() const
{
    return ContentDocument::ValueOf(*this).is_object();
}

// The position becomes the enumeration's value in AsEnum, so the names must stand in the order of
// the enumerators, counted from 0: the second name gives 1.
int ContentNode::IndexIn(std::initializer_list<std::string_view> names) const
{
    const auto match = std::ranges::find(names, As<std::string>());
    Expect(*this, match != names.end(), fmt::format("one of {}", fmt::join(names, ", ")));
    return static_cast<int>(match - names.begin());
}

std::string ContentNode::AsFile() const
{
    std::string path = As<std::string>();
    if (!Content::Exists(path))
        Fail(fmt::format("there is no file {}", path));
    return path;
}

const std::string& ContentNode::File() const
{
    return document->name;
}

std::size_t ContentNode::Place() const
{
    // The whole file is numbered at the first request. After ForgetPlaces the next request numbers
    // it again, with the same results, since the tree has not changed.
    if (document->places.empty()) {
        std::size_t next = 0;
        document->Number(document->root, next);
    }
    return document->places.at(&ContentDocument::ValueOf(*this));
}

std::string ContentNode::Where() const
{
    const std::string path = PathTo(document->root, ContentDocument::ValueOf(*this)).value_or("");
    return fmt::format("{}: {}", document->name, path.empty() ? "/" : path);
}

void ContentNode::Fail(std::string_view problem) const
{
    throw ContentError(fmt::format("{}: {}", Where(), problem));
}

void Read(const ContentNode& node, bool& value)
{
    Expect(node, node.IsBool(), "true or false").get_to(value);
}

void Read(const ContentNode& node, int& value)
{
    const Json& json = ContentDocument::ValueOf(node);
    // The two conversions differ when the number does not fit an int, so 3000000000 is turned down
    // and not wrapped. 2.0 is turned down too, being stored as a floating-point number.
    Expect(node, json.is_number_integer() && json.get<double>() == json.get<int>(), "a whole number").get_to(value);
}

void Read(const ContentNode& node, float& value)
{
    Expect(node, node.IsNumber(), "a number").get_to(value);
}

void Read(const ContentNode& node, std::string& value)
{
    Expect(node, node.IsString(), "a text").get_to(value);
}

void Read(const ContentNode& node, Vec2& value)
{
    ReadNumbers(node, value);
}

void Read(const ContentNode& node, Vec3& value)
{
    ReadNumbers(node, value);
}

void Read(const ContentNode& node, Color& value)
{
    // Anything but a text is read as a list with one number for each channel, and fails there if
    // it is not one.
    if (!node.IsString())
        return ReadNumbers(node, value);
    const auto color = ParseColor(node.As<std::string>());
    Expect(node, color.has_value(), "a colour such as \"#FF2E88\"");
    value = *color;
}

ContentFile::ContentFile(const std::string& path) : ContentFile(FromText(path, Content::ReadBytes(path))) {}

ContentFile ContentFile::FromText(std::string name, std::string_view text)
{
    ContentFile file;
    file.document = std::make_shared<ContentDocument>();
    try {
        file.document->root = Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        // Cuts the library's bracketed prefix, up to the first space. Without a space, find gives
        // npos, which wraps to 0 when 1 is added, and the message stays whole.
        const std::string_view message = error.what(); // "[json.exception...] parse error at line 3, column 1: ..."
        throw ContentError(fmt::format("{}: {}", name, message.substr(message.find(' ') + 1)));
    }
    // Moved only now, because the handler above still needs the name for its message.
    file.document->name = std::move(name);
    return file;
}

ContentNode ContentFile::Root() const
{
    return {*document, &document->root};
}

void ContentFile::RejectUnknownKeys() const
{
    // A mistake in the calling code and not in the content, hence a logic_error: without marks,
    // every key would look unknown.
    if (!document->recordsAsked)
        throw std::logic_error(document->name + ": its reader checks the keys itself");
    document->RejectUnknownKeys(document->root);
}

ContentNode ContentFile::At(std::size_t place) const
{
    std::size_t left = place;
    const Json* found = ContentDocument::AtPlace(document->root, left);
    if (!found)
        throw ContentError(fmt::format("{}: has no value at place {}", document->name, place));
    return {*document, found};
}

void ContentFile::LeaveKeysToReader() const
{
    document->recordsAsked = false;
    // Swapping with an empty set gives the memory back, whereas clear may keep the buckets.
    std::unordered_set<const Json*>().swap(document->asked);
}

void ContentFile::ForgetPlaces() const
{
    std::unordered_map<const Json*, std::size_t>().swap(document->places);
}

bool Content::Exists(std::string_view path)
{
    return std::filesystem::is_regular_file(FullPath(path));
}

std::string Content::ReadBytes(std::string_view path)
{
    const std::ifstream file(FullPath(path), std::ios::binary);
    // On some platforms a folder can be opened as a stream, so the path must also be a regular
    // file.
    if (!file || !Exists(path))
        throw ContentError(fmt::format("{}: cannot be read", FullPath(path)));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension)
{
    std::vector<std::string> paths;
    std::error_code absent;
    // With the error code, a folder that cannot be opened gives an empty list and no exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FullPath(folder), absent))
        if (entry.is_regular_file() && entry.path().native().ends_with(extension))
            paths.push_back(entry.path().lexically_relative(FullPath("")));
    // The file system promises no order, so sorting keeps the list the same from one machine to
    // another.
    std::ranges::sort(paths);
    return paths;
}

void Content::ReadJson(const std::string& path, const std::function<void(const ContentNode&)>& read)
{
    const ContentFile file(path);
    read(file.Root());
    // Must follow `read`, whose lookups leave the marks that this checks.
    file.RejectUnknownKeys();
}

void Content::RegisterTuning(std::function<void()> load)
{
    Tunings().push_back(std::move(load));
}

void Content::LoadAllTunings()
{
    // Each call dereferences its Tuning, which keeps the loaded value, so later uses do not open
    // the file again.
    for (const auto& load : Tunings())
        load();
}

} // namespace torvask
