#pragma once
// A list model over a vector of rows that takes a new list by row identifier: rows whose
// identifier is gone are removed, new ones inserted and changed ones announced, so views keep
// their delegates for the rows that stay.

#include <QAbstractListModel>

#include <algorithm>
#include <numeric>
#include <vector>

namespace quarn::shared {

template <typename TEntry, typename TIdentifier>
class TPartialUpdateVectorAbstractListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    const std::vector<TEntry>& rows() const { return m_rows; }

    // After the first update with rows on both sides, the rows stand in ascending identifier order.
    void update(const std::vector<TEntry>& entries)
    {
        if (m_rows.empty()) {
            if (!entries.empty()) {
                beginInsertRows({}, 0, static_cast<int>(entries.size()) - 1);
                m_rows = entries;
                endInsertRows();
            }
            return;
        }
        if (entries.empty()) {
            beginRemoveRows({}, 0, static_cast<int>(m_rows.size()) - 1);
            m_rows.clear();
            endRemoveRows();
            return;
        }
        if (entries == m_rows)
            return;
        std::vector<size_t> order(entries.size());
        std::iota(order.begin(), order.end(), size_t { 0 });
        std::stable_sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return identifier(entries[a]) < identifier(entries[b]); });
        size_t row = 0;
        for (size_t next = 0; next < order.size();) {
            const TEntry& entry = entries[order[next]];
            const int r = static_cast<int>(row);
            if (row >= m_rows.size()) {
                beginInsertRows({}, r, r);
                m_rows.push_back(entry);
                endInsertRows();
            } else if (identifier(m_rows[row]) < identifier(entry)) {
                beginRemoveRows({}, r, r);
                m_rows.erase(m_rows.begin() + r);
                endRemoveRows();
                continue;
            } else if (identifier(entry) < identifier(m_rows[row])) {
                beginInsertRows({}, r, r);
                m_rows.insert(m_rows.begin() + r, entry);
                endInsertRows();
            } else if (!(m_rows[row] == entry)) {
                m_rows[row] = entry;
                emit dataChanged(index(r), index(r));
            }
            ++row;
            ++next;
        }
        if (row < m_rows.size()) {
            beginRemoveRows({}, static_cast<int>(row), static_cast<int>(m_rows.size()) - 1);
            m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row), m_rows.end());
            endRemoveRows();
        }
    }

protected:
    // The key rows are matched and ordered by.
    virtual TIdentifier identifier(const TEntry& entry) const = 0;

private:
    std::vector<TEntry> m_rows;
};

} // namespace quarn::shared
