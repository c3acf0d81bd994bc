#pragma once
// The bestiary selection as a slot shows it: races of a running hunting task first, then by name ignoring case,
// narrowed to the names that contain the player's filter.

#include "gamewindow/prey/TPreyBestiarySelectionModel.h"

#include <QSortFilterProxyModel>

namespace quarn::gamewindow {

class TPreyBestiarySelectionSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TPreyBestiarySelectionSortProxyModel(QObject* parent = nullptr);
    ~TPreyBestiarySelectionSortProxyModel() override;

    TPreyBestiarySelectionModel& sourceEntries() { return m_source; }
    // Filters again only when the text changes.
    void setNameFilter(const QString& filter);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TPreyBestiarySelectionModel m_source;
    QString m_nameFilter;
};

} // namespace quarn::gamewindow
