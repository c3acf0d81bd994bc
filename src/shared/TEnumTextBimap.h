#pragma once
// A two-way table of enumeration values and their stored words, both unique:
// a value without word is not written, a word without value is not read.

#include <QString>

#include <boost/bimap.hpp>
#include <boost/bimap/set_of.hpp>

#include <initializer_list>
#include <optional>

namespace shared {

template <typename E> class TEnumTextBimap {
public:
    using TBimap = boost::bimap<boost::bimaps::set_of<E>, boost::bimaps::set_of<QString>>;

    TEnumTextBimap(std::initializer_list<std::pair<E, QString>> entries)
    {
        for (const auto& [value, text] : entries)
            m_entries.insert(typename TBimap::value_type(value, text));
    }

    std::optional<QString> text(E value) const
    {
        const auto entry = m_entries.left.find(value);
        if (entry == m_entries.left.end())
            return std::nullopt;
        return entry->second;
    }

    std::optional<E> value(const QString& text) const
    {
        const auto entry = m_entries.right.find(text);
        if (entry == m_entries.right.end())
            return std::nullopt;
        return entry->second;
    }

    const TBimap& entries() const { return m_entries; }

private:
    TBimap m_entries;
};

} // namespace shared
