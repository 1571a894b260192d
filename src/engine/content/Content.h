// Reads the files under content/. Every mistake in one, an unknown key too, throws a ContentError that says where.
#pragma once

#include "engine/content/ContentError.h"
#include "engine/math/Math.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torvask {

struct ContentDocument;

/// One value of a JSON file; valid while the ContentFile it came from lives.
class ContentNode {
public:
    /// A key that must be there.
    ContentNode operator[](std::string_view key) const;
    std::optional<ContentNode> Find(std::string_view key) const;
    bool Has(std::string_view key) const;
    std::vector<ContentNode> Items() const;
    /// In the file's order.
    std::vector<std::pair<std::string, ContentNode>> Members() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// Reads a bool, int, float, std::string, Vec2, Vec3, Color ("#RRGGBB[AA]" or four numbers), a std::vector or
    /// std::optional of anything readable, or any type for which `void Read(const ContentNode&, T&)` is declared beside
    /// it.
    template <class T>
    T As() const
    {
        T value{};
        Read(*this, value);
        return value;
    }
    template <class T>
    T Get(std::string_view key) const
    {
        return (*this)[key].template As<T>();
    }
    template <class T>
    T Get(std::string_view key, T fallback) const
    {
        const auto node = Find(key);
        return node ? node->template As<T>() : fallback;
    }
    /// As Get, into a field.
    template <class T>
    void Required(std::string_view key, T& field) const
    {
        Read((*this)[key], field);
    }
    /// Leaves the field as it is when the key is absent.
    template <class T>
    void Optional(std::string_view key, T& field) const
    {
        if (const auto node = Find(key))
            Read(*node, field);
    }
    /// A name from the list, as the enumeration member of that position.
    template <class Enum>
    Enum AsEnum(std::initializer_list<std::string_view> names) const
    {
        return static_cast<Enum>(IndexIn(names));
    }
    /// A path under content/ of a file that exists.
    std::string AsFile() const;

    /// "data/cars.json: /2/topSpeed"
    std::string Where() const;
    /// The file's path as it was opened.
    const std::string& File() const;
    /// Where it is in its file, which ContentFile::At finds again in another reading of the file: its number when
    /// the values are counted depth first, each before what is inside it.
    std::size_t Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class ContentFile;
    friend struct ContentDocument;
    ContentNode(ContentDocument& source, const void* json) : document(&source), value(json) {}

    int IndexIn(std::initializer_list<std::string_view> names) const;

    ContentDocument* document;
    const void* value;
};

void Read(const ContentNode& node, bool& value);
void Read(const ContentNode& node, int& value);
void Read(const ContentNode& node, float& value);
void Read(const ContentNode& node, std::string& value);
void Read(const ContentNode& node, Vec2& value);
void Read(const ContentNode& node, Vec3& value);
void Read(const ContentNode& node, Color& value);

template <class T>
void Read(const ContentNode& node, std::vector<T>& values)
{
    values.clear();
    for (const ContentNode& item : node.Items())
        values.push_back(item.As<T>());
}

template <class T>
void Read(const ContentNode& node, std::optional<T>& value)
{
    value = node.IsNull() ? std::nullopt : std::optional(node.As<T>());
}

/// A parsed JSON file, in which comments are allowed. Copies share it.
class ContentFile {
public:
    /// `path` is relative to content/.
    explicit ContentFile(const std::string& path);
    static ContentFile FromText(std::string name, std::string_view text);

    ContentNode Root() const;
    /// The value at that ContentNode::Place.
    ContentNode At(std::size_t place) const;
    /// Lets go of the table of places that ContentNode::Place made, for a file kept long.
    void ForgetPlaces() const;
    /// Whether the node is in this reading of the file.
    bool Holds(const ContentNode& node) const { return node.document == document.get(); }
    /// Fails at the first key that was never asked for.
    void RejectUnknownKeys() const;
    /// For a reader that turns down each key it does not know as it reads it, and keeps the file: the file no longer
    /// notes which keys were asked for, a note as large as the file that only RejectUnknownKeys reads.
    void LeaveKeysToReader() const;

private:
    ContentFile() = default;

    std::shared_ptr<ContentDocument> document;
};

namespace Content {

/// The folder in TORVASK_CONTENT or, without that, the one the game was built beside.
std::string FullPath(std::string_view path);
bool Exists(std::string_view path);
std::string ReadBytes(std::string_view path);
/// The files in and below a folder that end in `extension`, sorted, relative to content/.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// Hands the file's root to `read`, then rejects the keys that it did not ask for.
void ReadJson(const std::string& path, const std::function<void(const ContentNode&)>& read);

template <class T>
T Load(const std::string& path)
{
    T value{};
    ReadJson(path, [&value](const ContentNode& root) { Read(root, value); });
    return value;
}

/// Loads every Tuning, so that a bad file stops the launch and not a race.
void LoadAllTunings();
void RegisterTuning(std::function<void()> load);

} // namespace Content

/// A designer's file as a value, declared at namespace scope in a source file and loaded at launch:
///
///     const Tuning<CameraRig> rig("data/race/camera.json");     // then: rig->height
template <class T>
class Tuning {
public:
    explicit Tuning(const char* file) : path(file)
    {
        Content::RegisterTuning([this] { **this; });
    }
    Tuning(const Tuning&) = delete;

    const T& operator*() const
    {
        if (!value)
            value = Content::Load<T>(path);
        return *value;
    }
    const T* operator->() const { return &**this; }

private:
    const char* path;
    mutable std::optional<T> value;
};

} // namespace torvask
