#pragma once
// Translates between the numbers of the game protocol (or of a model) and the
// client's own values: two maps built together from one list of pairs, so a
// value that the table lacks is rejected the same way in both directions.

#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

namespace shared {

class TTranslationTable {
public:
    TTranslationTable(std::initializer_list<std::pair<int, int>> pairs);
    // Pairs (first + i, second + i) for i = 0 to count - 1.
    TTranslationTable(int first, int second, int count);

    std::optional<int> toSecond(int first) const;
    std::optional<int> toFirst(int second) const;
    size_t size() const { return m_firstToSecond.size(); }

private:
    void add(int first, int second);

    std::map<int, int> m_firstToSecond;
    std::map<int, int> m_secondToFirst;
};

} // namespace shared
