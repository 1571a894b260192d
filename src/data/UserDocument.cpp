/*
 * Turns the player record into JSON text and back. Both directions walk the same VisitFields
 * lists, and overloads chosen by each member's type do the work, calling themselves again for maps
 * and nested records. Writing appends straight to one string. Reading parses the whole text first,
 * then lays the values it finds over a freshly built record. Faults are exceptions: while parsing
 * they end the read, later they are caught around the single field or map entry and noted by path.
 */
#include "data/UserDocument.h"

#include "data/UserFields.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

namespace torvask {
namespace {

using Json = nlohmann::ordered_json;

template <class T>
concept Map = requires
{
    typename T::mapped_type;
};

// The types that have a VisitFields list. A new nested record needs both that list and a place
// here, or no Write or Read would accept it.
template <class T>
concept Record = Is<T, User> || Is<T, CarAttributes> || Is<T, Race> || Is<T, Zone> || Is<T, Supply>;

// Writes the text itself: the JSON library would widen 0.55f to 0.550000011920929.
class DocumentWriter {
public:
    std::string text;

    void Write(bool value) { text += value ? "true" : "false"; }
    void Write(std::integral auto value) { text += fmt::format("{}", value); }
    void Write(const TimeSpan& span) { Quote(span.ToString()); }
    void Write(const std::string& value) { value.empty() ? void(text += "null") : Quote(value); }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Write(Enum value) { Write(static_cast<int>(value)); }

    void Write(std::floating_point auto value)
    {
        // fmt gives the shortest digits that read back as the same value of that type. NaN and
        // infinity have no form in JSON, so they become 0. The added .0 keeps a whole value a real
        // number: 20 is written as 20.0.
        const std::string shortest = std::isfinite(value) ? fmt::format("{}", value) : "0";
        text += shortest.find_first_of(".e") == std::string::npos ? shortest + ".0" : shortest;
    }

    void Write(const std::vector<std::string>& list)
    {
        Open('[');
        for (const std::string& item : list) {
            BeginItem();
            Quote(item);
        }
        Close(']');
    }

    void Write(const Map auto& map)
    {
        Open('{');
        for (const auto& [key, value] : map) {
            // JSON keys must be text, so slot 2 is written as "2"; KeyFrom turns it back into a
            // number.
            BeginMember(fmt::format("{}", key));
            Write(value);
        }
        Close('}');
    }

    void Write(const Record auto& record)
    {
        Open('{');
        VisitFields(record, [this](std::string_view key, const auto& value) {
            BeginMember(std::string(key));
            WriteField(key, value);
        });
        Close('}');
    }

private:
    void WriteField(std::string_view, const auto& value) { Write(value); }

    // A text that was never given is null. The player id always is given, if only as "".
    void WriteField(std::string_view key, const std::string& value)
    {
        key == "playfabId" ? Quote(value) : Write(value);
    }

    // dump escapes quotes and control characters. With replace, bytes that are not UTF-8 become a
    // replacement character, where the default handler would throw and no document would be
    // written.
    void Quote(const std::string& value) { text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace); }

    void Open(char bracket)
    {
        text += bracket;
        ++depth;
        nothingSinceOpen = true;
    }

    void Close(char bracket)
    {
        // Lowered first, so that the bracket lines up with the line that opened it. An empty map
        // or list skips the new line and stays as {} or []. Clearing the flag at the end counts
        // the closed value as an item of its parent, so the next item there gets a comma.
        --depth;
        if (!nothingSinceOpen) {
            NewLine();
        }
        text += bracket;
        nothingSinceOpen = false;
    }

    void BeginItem()
    {
        if (!nothingSinceOpen) {
            text += ',';
        }
        nothingSinceOpen = false;
        NewLine();
    }

    void BeginMember(const std::string& key)
    {
        BeginItem();
        Quote(key);
        text += ": ";
    }

    void NewLine() { text.append("\n").append(2 * depth, ' '); }

    std::size_t depth = 0;
    bool nothingSinceOpen = false;
};

// A number too large for its field stops at the field's limit. A value of the wrong type throws, and costs only
// itself: the field around it keeps what a new record holds, and a map leaves the entry out.
class DocumentReader {
public:
    std::vector<std::string> damaged;

    static void Expect(bool holds, std::string_view what)
    {
        if (!holds) {
            throw std::runtime_error(fmt::format("expected {}", what));
        }
    }

    void Read(const Json& json, bool& value) { value = json.get<bool>(); }
    void Read(const Json& json, std::string& value) { value = json.is_null() ? "" : json.get<std::string>(); }

    template <std::signed_integral Whole>
    void Read(const Json& json, Whole& value)
    {
        using Limits = std::numeric_limits<Whole>;
        Expect(json.is_number(), "a whole number");
        // The parser keeps a non-negative whole number as unsigned and a negative one as signed,
        // so each branch has one limit to check: 3000000000 read into an int becomes 2147483647.
        // The unsigned test comes first because is_number_integer holds for both.
        if (json.is_number_unsigned()) {
            value = static_cast<Whole>(std::min<std::uint64_t>(json.get<std::uint64_t>(), Limits::max()));
        } else if (json.is_number_integer()) {
            value = static_cast<Whole>(std::max<std::int64_t>(json.get<std::int64_t>(), Limits::min()));
        } else {
            // The parser also takes this way for a whole number beyond 64 bits.
            const double real = json.get<double>();
            Expect(real == std::trunc(real), "a whole number");
            // Strictly below, because the largest 64-bit value rounds up to 2^63 as a double, and
            // casting that back would be undefined.
            const bool fits = std::abs(real) < static_cast<double>(Limits::max());
            value = fits ? static_cast<Whole>(real) : (real > 0 ? Limits::max() : Limits::min());
        }
    }

    template <std::floating_point Real>
    void Read(const Json& json, Real& value)
    {
        using Limits = std::numeric_limits<Real>;
        Expect(json.is_number(), "a number");
        value = static_cast<Real>(std::clamp<double>(json.get<double>(), Limits::lowest(), Limits::max()));
    }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Read(const Json& json, Enum& value)
    {
        int number = 0;
        Read(json, number);
        value = static_cast<Enum>(number);
    }

    void Read(const Json& json, TimeSpan& span)
    {
        const std::optional<TimeSpan> parsed = TimeSpan::Parse(json.get<std::string>());
        Expect(parsed.has_value(), "a time span");
        span = *parsed;
    }

    // A list is read whole or not at all.
    void Read(const Json& json, std::vector<std::string>& list)
    {
        Expect(json.is_array() || json.is_null(), "a list");
        std::vector<std::string> items;
        for (const Json& item : json) {
            Expect(item.is_string(), "a list of texts");
            items.push_back(item.get<std::string>());
        }
        list = std::move(items);
    }

    template <Map Entries>
    void Read(const Json& json, Entries& map)
    {
        Expect(json.is_object() || json.is_null(), "a map");
        // The given entries replace a new record's and do not join them: lootboxKeys with just
        // "common" loses "rare" and "epic". A wrong type throws above, before anything is cleared.
        map.clear();
        for (const auto& entry : json.items()) {
            typename Entries::key_type key{};
            typename Entries::mapped_type value{};
            // The key is read inside the attempt too, so a bad key costs just its entry. A bad
            // field within a record entry is caught one level deeper, and the entry stays, with
            // the default in that field.
            if (Attempt(entry.key(), [&] {
                    key = KeyFrom<typename Entries::key_type>(entry.key());
                    Read(entry.value(), value);
                })) {
                map[key] = std::move(value);
            }
        }
    }

    void Read(const Json& json, Record auto& record)
    {
        Expect(json.is_object(), "a record");
        VisitFields(record, [this, &json](const char* key, auto& value) {
            if (const auto given = json.find(key); given != json.end()) {
                // A read that throws may already have changed the value, so the copy puts it back.
                auto kept = value;
                if (!Attempt(key, [&] { Read(*given, value); })) {
                    value = std::move(kept);
                }
            }
        });
    }

private:
    // Notes where and why a value could not be read. False when it could not.
    bool Attempt(std::string_view key, const std::function<void()>& read)
    {
        // The path holds the keys from the root down to the value in hand. Nested attempts catch
        // their own faults and drop their own keys, so on a fault here it ends at this key. The
        // pop must follow the catch block, which builds the message from it.
        path.emplace_back(key);
        bool done = true;
        try {
            read();
        } catch (const std::exception& fault) {
            std::string where = path.front();
            for (std::size_t index = 1; index < path.size(); ++index) {
                where += '/' + path[index];
            }
            Log::Warning("The player record's \"{}\" cannot be read, and is left as a new record has it: {}", where,
                         fault.what());
            damaged.push_back(std::move(where));
            done = false;
        }
        path.pop_back();
        return done;
    }

    template <class Key>
    static Key KeyFrom(const std::string& text)
    {
        if constexpr (std::is_same_v<Key, int>) {
            int key = 0;
            const char* end = text.data() + text.size();
            const std::from_chars_result result = std::from_chars(text.data(), end, key);
            // from_chars stops at the first character that does not fit, so the end is checked as
            // well: "12" passes, while "12a", an empty text and a number beyond int do not.
            Expect(result.ec == std::errc{} && result.ptr == end, "a whole number as a key");
            return key;
        } else {
            return text;
        }
    }

    std::vector<std::string> path;
};

// The library copies nested values recursively, so endless nesting would overflow the stack.
bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&)
{
    // Runs during parsing, so the throw stops a deep document before any of it is copied.
    DocumentReader::Expect(depth < 64, "less nesting");
    return true;
}

} // namespace

std::string WriteUserDocument(const User& user)
{
    DocumentWriter writer;
    writer.Write(user);
    return std::move(writer.text);
}

std::optional<UserDocument> ReadUserDocument(std::string_view text)
{
    Json json;
    try {
        json = Json::parse(text, RefuseDeepNesting);
        // Tested inside the try, because Read also throws for anything but an object, and that
        // call stands outside it.
        DocumentReader::Expect(json.is_object(), "a record");
    } catch (const std::exception& fault) {
        Log::Warning("The player record cannot be read: {}", fault.what());
        return std::nullopt;
    }
    DocumentReader reader;
    UserDocument document;
    reader.Read(json, document.user);
    document.damaged = std::move(reader.damaged);
    return document;
}

} // namespace torvask
