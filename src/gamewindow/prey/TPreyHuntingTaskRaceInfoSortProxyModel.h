#pragma once
// The races of a hunting-task slot as its view lists them: the races of an active prey first, then by name
// ignoring case, narrowed to the names that contain the player's filter.

#include "gamewindow/prey/TPreyHuntingTaskRaceInfoModel.h"

#include <QSortFilterProxyModel>

namespace quarn::gamewindow {

class TPreyHuntingTaskRaceInfoSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TPreyHuntingTaskRaceInfoSortProxyModel(QObject* parent = nullptr);
    ~TPreyHuntingTaskRaceInfoSortProxyModel() override;

    TPreyHuntingTaskRaceInfoModel& sourceRaces() { return m_source; }
    const QString& filterText() const { return m_filterText; }
    // Filters again only when the text changes.
    void setFilterText(const QString& filter);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TPreyHuntingTaskRaceInfoModel m_source;
    QString m_filterText;
};

} // namespace quarn::gamewindow
