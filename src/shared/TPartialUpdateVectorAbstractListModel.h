#pragma once
// A list model over a vector of rows that takes a new list by merging it in: rows whose
// identifier is gone are removed, new ones inserted and changed ones announced one by one, so
// views keep their scroll position and the delegates of the rows that stay.

#include "shared/TSimpleVectorAbstractListModel.h"

#include <QVector>

#include <algorithm>
#include <numeric>
#include <optional>

namespace shared {

// The default order and sameness of rows, for row types that name their identifier through a
// free function `rowIdentifier(const T&)` beside the type (found by argument-dependent lookup).
template <class T> struct TPartialUpdateVectorAbstractListModelIdentifierLess {
    bool operator()(const T& left, const T& right) const { return rowIdentifier(left) < rowIdentifier(right); }
};

// Two rows of one identifier are the same when the whole records are equal; otherwise the row
// takes the new record and is announced as changed.
template <class T> struct TPartialUpdateVectorAbstractListModelIdentifierEqual {
    bool operator()(const T& left, const T& right) const
    {
        return rowIdentifier(left) == rowIdentifier(right) && left == right;
    }
};

// Less orders rows by identifier; Equal tells whether a row may keep its record. Rows that are
// Equal must have equivalent identifiers under Less.
template <class T, class Less = TPartialUpdateVectorAbstractListModelIdentifierLess<T>,
    class Equal = TPartialUpdateVectorAbstractListModelIdentifierEqual<T>>
class TPartialUpdateVectorAbstractListModel : public TSimpleVectorAbstractListModel<T> {
    using Base = TSimpleVectorAbstractListModel<T>;

public:
    using Base::Base;

    void setElements(std::vector<T> elements) override
    {
        auto& rows = this->m_elements;
        if (rows.empty()) {
            if (!elements.empty()) {
                this->beginInsertRows(QModelIndex(), 0, static_cast<int>(elements.size()) - 1);
                rows = std::move(elements);
                this->endInsertRows();
            }
            return;
        }
        if (elements.empty()) {
            this->beginRemoveRows(QModelIndex(), 0, static_cast<int>(rows.size()) - 1);
            rows.clear();
            this->endRemoveRows();
            return;
        }
        const size_t unchanged = equalPrefixLength(elements);
        if (unchanged == rows.size() && unchanged == elements.size())
            return;
        const Less less {};
        if (std::is_sorted(elements.begin(), elements.end(), less)) {
            // Already in identifier order: the rows in front of the first difference are matched
            // one to one and stay as they are, so the walk starts there.
            mergeInOrder(elements, unchanged, [](size_t position) { return position; });
        } else {
            std::vector<size_t> order(elements.size());
            std::iota(order.begin(), order.end(), size_t { 0 });
            std::sort(order.begin(), order.end(),
                [&](size_t left, size_t right) { return less(elements[left], elements[right]); });
            mergeInOrder(elements, 0, [&order](size_t position) { return order[position]; });
        }
    }

    // True when the list has another size than the rows or any element is not Equal to the row
    // at its position.
    virtual bool isDifferentFrom(const std::vector<T>& elements) const
    {
        return elements.size() != this->m_elements.size() || equalPrefixLength(elements) != elements.size();
    }

protected:
    // The roles announced when a row takes a record that is not Equal to its old one: by default
    // every role (an empty list); no value when the change shows in no role and needs no signal.
    virtual std::optional<QVector<int>> announcedRoles(const T& oldRow, const T& newRow) const
    {
        Q_UNUSED(oldRow);
        Q_UNUSED(newRow);
        return QVector<int>();
    }

private:
    size_t equalPrefixLength(const std::vector<T>& elements) const
    {
        const auto& rows = this->m_elements;
        const size_t common = std::min(rows.size(), elements.size());
        const Equal equal {};
        size_t position = 0;
        while (position < common && equal(rows[position], elements[position]))
            ++position;
        return position;
    }

    // Walks the new elements in identifier order (the element at step i is elements[at(i)]) with a
    // row cursor, starting at step and row `start`.
    template <class Position> void mergeInOrder(std::vector<T>& elements, size_t start, Position at)
    {
        auto& rows = this->m_elements;
        const Less less {};
        const Equal equal {};
        size_t row = start;
        for (size_t step = start; step < elements.size();) {
            T& element = elements[at(step)];
            const int r = static_cast<int>(row);
            if (row >= rows.size()) {
                this->beginInsertRows(QModelIndex(), r, r);
                rows.push_back(std::move(element));
                this->endInsertRows();
            } else if (less(rows[row], element)) {
                this->beginRemoveRows(QModelIndex(), r, r);
                rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row));
                this->endRemoveRows();
                continue;
            } else if (less(element, rows[row])) {
                this->beginInsertRows(QModelIndex(), r, r);
                rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(row), std::move(element));
                this->endInsertRows();
            } else if (!equal(rows[row], element)) {
                const std::optional<QVector<int>> roles = announcedRoles(rows[row], element);
                rows[row] = std::move(element);
                if (roles)
                    emit this->dataChanged(this->index(r), this->index(r), *roles);
            }
            ++row;
            ++step;
        }
        if (row < rows.size()) {
            this->beginRemoveRows(QModelIndex(), static_cast<int>(row), static_cast<int>(rows.size()) - 1);
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row), rows.end());
            this->endRemoveRows();
        }
    }
};

} // namespace shared
