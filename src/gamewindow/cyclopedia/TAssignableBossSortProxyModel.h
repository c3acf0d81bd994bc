#pragma once
// A boss slot's choice of bosses: sorted by name and narrowed to the names that hold the typed text, in any case.

#include "gamewindow/cyclopedia/TAssignableBossModel.h"

#include <QSortFilterProxyModel>

#include <vector>

namespace quarn::gamewindow {

class TAssignableBossSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(int raceIDRoleEnumValue READ raceIDRoleEnumValue CONSTANT)

public:
    explicit TAssignableBossSortProxyModel(QObject* parent = nullptr);
    ~TAssignableBossSortProxyModel() override;

    TAssignableBossModel* bosses() { return &m_bosses; }
    void setEntries(std::vector<bossbestiary::TAssignableBoss> bosses);
    void setBossPointsGranted(const bossbestiary::TBosstiaryGradeTable& table);

    QString nameFilter() const { return m_nameFilter; }
    // Only a different text is taken and announced.
    void setNameFilter(const QString& text);
    Q_INVOKABLE void resetFilter();
    int raceIDRoleEnumValue() const { return TAssignableBossModel::BossRaceIdRole; }

signals:
    void filterChanged();

private:
    TAssignableBossModel m_bosses;
    QString m_nameFilter;
};

} // namespace quarn::gamewindow
