#pragma once
// Pairs every value of an enumeration with the word it is stored as; lookup by
// value is exact, lookup by word is a pass in ascending value order.

#include <QString>

#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>

namespace shared {

template <typename E> class TEnumTextMap {
public:
    TEnumTextMap(std::initializer_list<std::pair<const E, QString>> entries)
        : m_entries(entries)
    {
    }

    // Throws std::out_of_range "invalid map<K, T> key" for a value without word.
    const QString& text(E value) const
    {
        const auto entry = m_entries.find(value);
        if (entry == m_entries.end())
            throw std::out_of_range("invalid map<K, T> key");
        return entry->second;
    }

    // The first value whose word equals `text` (case-sensitive), or none.
    std::optional<E> value(const QString& text) const
    {
        for (const auto& [value, word] : m_entries)
            if (word == text)
                return value;
        return std::nullopt;
    }

    const std::map<E, QString>& entries() const { return m_entries; }

private:
    std::map<E, QString> m_entries;
};

} // namespace shared
