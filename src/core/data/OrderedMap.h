#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Corvanta {

/// A map that iterates in insertion order, so that every device walks it alike.
///
/// It is a flat list searched from the front: cheap to copy and fast up to some dozens of entries.
/// As with a vector, adding or removing an entry moves the others. A large table that is only looked
/// up belongs in a standard map.
template <typename Key, typename Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            (*this)[key] = value;
    }

    /// Null if the key is absent.
    template <typename Lookup = Key>
    Value* Find(const Lookup& key) {
        const auto entry = Position(key);
        return entry == end() ? nullptr : &entry->second;
    }
    template <typename Lookup = Key>
    const Value* Find(const Lookup& key) const {
        return const_cast<OrderedMap*>(this)->Find(key);
    }

    template <typename Lookup = Key>
    bool contains(const Lookup& key) const {
        return Find(key) != nullptr;
    }

    /// Throws `std::out_of_range` if the key is absent.
    template <typename Lookup = Key>
    Value& at(const Lookup& key) {
        if (auto* value = Find(key))
            return *value;
        throw std::out_of_range("The key is not in the map");
    }
    template <typename Lookup = Key>
    const Value& at(const Lookup& key) const {
        return const_cast<OrderedMap*>(this)->at(key);
    }

    /// Appends a default value if the key is absent.
    Value& operator[](const Key& key) {
        auto* value = Find(key);
        return value ? *value : m_Entries.emplace_back(key, Value()).second;
    }

    /// Appends an entry. Throws `std::invalid_argument` if the key is taken.
    Value& Add(Key key, Value value) {
        if (contains(key))
            throw std::invalid_argument("The key is already in the map");
        return m_Entries.emplace_back(std::move(key), std::move(value)).second;
    }

    /// Tells whether there was such an entry.
    template <typename Lookup = Key>
    bool erase(const Lookup& key) {
        const auto entry = Position(key);
        const bool isFound = entry != end();
        if (isFound)
            m_Entries.erase(entry);
        return isFound;
    }

    std::vector<Key> Keys() const { return Column(&value_type::first); }
    std::vector<Value> Values() const { return Column(&value_type::second); }

    void clear() { m_Entries.clear(); }
    /// The entries that it has room for, as a vector's.
    size_t capacity() const { return m_Entries.capacity(); }
    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    /// Order counts.
    bool operator==(const OrderedMap&) const = default;

private:
    auto Position(const auto& key) {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }

    template <typename T>
    std::vector<T> Column(T value_type::* member) const {
        std::vector<T> column;
        for (const auto& entry : m_Entries)
            column.push_back(entry.*member);
        return column;
    }

    std::vector<value_type> m_Entries;
};

} // namespace Corvanta
