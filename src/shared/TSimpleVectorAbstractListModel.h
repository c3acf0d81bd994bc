#pragma once
// A list model over a vector of elements: the list models of the interface derive from it and
// say what each role shows of an element, and hand it whole new lists.

#include "shared/TVectorListModelBase.h"

#include <algorithm>
#include <vector>

namespace shared {

template <class T> class TSimpleVectorAbstractListModel : public TVectorListModelBase {
public:
    using TVectorListModelBase::TVectorListModelBase;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_elements.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (index.isValid() && index.row() >= 0 && static_cast<size_t>(index.row()) < m_elements.size())
            return dataForElement(m_elements[static_cast<size_t>(index.row())], role);
        return dataForEmptyRow(role);
    }

    // Takes the new list: rows past its end are removed, rows it adds are inserted at the end, and
    // the rows both lists have are announced as changed.
    virtual void setElements(std::vector<T> elements)
    {
        const int oldCount = static_cast<int>(m_elements.size());
        const int newCount = static_cast<int>(elements.size());
        if (newCount < oldCount) {
            beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
            m_elements = std::move(elements);
            endRemoveRows();
        } else if (newCount > oldCount) {
            beginInsertRows(QModelIndex(), oldCount, newCount - 1);
            m_elements = std::move(elements);
            endInsertRows();
        } else {
            m_elements = std::move(elements);
        }
        const int common = std::min(oldCount, newCount);
        if (common > 0)
            emit dataChanged(index(0), index(common - 1), {});
    }

    const std::vector<T>& getElements() const { return m_elements; }

protected:
    virtual QVariant dataForElement(const T& element, int role) const = 0;
    virtual QVariant dataForEmptyRow(int role) const
    {
        Q_UNUSED(role);
        return QVariant();
    }

    std::vector<T> m_elements;
};

} // namespace shared
