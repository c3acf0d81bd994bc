#pragma once
// One of the two lists an auction's objects or textual highlights are shown in: the picker lists those not chosen,
// the character overview those chosen; both filtered by a text that the player types.

#include <QSortFilterProxyModel>
#include <QString>

namespace quarn::gamewindow {

class TAuctionSelectionSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString NOTIFY filterStringChanged)

public:
    QString filterString() const { return m_filterString; }
    void setFilterString(const QString& filter);
    // The chosen set changed.
    void refilter() { invalidateFilter(); }

signals:
    void filterStringChanged();

protected:
    // `overview` lists the chosen rows, else those not chosen. The derived model hands over its source model, which
    // it owns, once that is made.
    TAuctionSelectionSortProxyModel(bool overview, QObject* parent);
    void showSortedAndFiltered(QAbstractItemModel* source);

    virtual bool isChosen(const QModelIndex& row) const = 0;
    virtual bool matches(const QModelIndex& row, const QString& filter) const = 0;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const final;

private:
    bool m_overview;
    QString m_filterString;
};

} // namespace quarn::gamewindow
