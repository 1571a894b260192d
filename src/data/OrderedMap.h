// A small map that keeps its keys in the order they were added, which is the order a save writes them in.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace torvask {

template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using Entry = std::pair<Key, Value>;
    // Text keys are looked up without a copy.
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) : entries(initial) {}

    // Null when the key is absent. Adding a key invalidates the pointer.
    const Value* Find(KeyView key) const
    {
        for (const Entry& entry : entries) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    Value* Find(KeyView key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    Value ValueOr(KeyView key, Value fallback) const
    {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    // Leaves a present key as it is, and then returns false.
    bool Add(KeyView key, Value value)
    {
        if (contains(key)) {
            return false;
        }
        entries.emplace_back(Key(key), std::move(value));
        return true;
    }

    // Ignores an absent key.
    void Replace(KeyView key, Value value)
    {
        if (Value* present = Find(key)) {
            *present = std::move(value);
        }
    }

    Value& operator[](KeyView key)
    {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(Key(key), Value{}).second;
    }

    bool contains(KeyView key) const { return Find(key) != nullptr; }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

template <class Value>
using IdMap = OrderedMap<std::string, Value>;

} // namespace torvask
