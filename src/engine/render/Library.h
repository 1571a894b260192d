// The named entries of every JSON file in one content folder.
#pragma once

#include "engine/content/Content.h"

#include <map>

namespace torvask {

/// Declared at namespace scope in a source file, and loaded at launch like a Tuning.
template <class T>
class Library {
public:
    explicit Library(const char* contentFolder) : folder(contentFolder)
    {
        Content::RegisterTuning([this] { Entries(); });
    }
    Library(const Library&) = delete;

    bool Has(std::string_view name) const { return Entries().contains(name); }

    /// Throws ContentError when there is no such entry.
    const std::shared_ptr<const T>& Find(std::string_view name) const
    {
        const auto match = Entries().find(name);
        if (match == Entries().end())
            throw ContentError(std::string(folder) + "/: has no entry \"" + std::string(name) + "\"");
        return match->second;
    }

private:
    using Map = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

    static void AddEntries(const ContentNode& root, Map& map)
    {
        for (const auto& [name, node] : root.Members()) {
            T entry = node.template As<T>();
            entry.name = name;
            if (!map.emplace(name, std::make_shared<const T>(std::move(entry))).second)
                node.Fail("another file has an entry of this name");
        }
    }

    const Map& Entries() const
    {
        if (!entries) {
            Map loaded;
            for (const std::string& file : Content::List(folder, ".json"))
                Content::ReadJson(file, [&loaded](const ContentNode& root) { AddEntries(root, loaded); });
            entries = std::move(loaded);
        }
        return *entries;
    }

    const char* folder;
    mutable std::optional<Map> entries;
};

} // namespace torvask
