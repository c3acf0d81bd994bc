#pragma once
// The assemble page's activity table: sorted by type and name, filtered by activity type and by the words of the
// search field; it owns its list model.

#include <QSortFilterProxyModel>

namespace quarn::gamewindow {

class TActivitiesModel;

class TActivitiesSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(bool showBosses READ showBosses WRITE setShowBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showHunts READ showHunts WRITE setShowHunts NOTIFY filterChanged)
    Q_PROPERTY(bool showQuests READ showQuests WRITE setShowQuests NOTIFY filterChanged)
    Q_PROPERTY(bool showOther READ showOther WRITE setShowOther NOTIFY filterChanged)

public:
    explicit TActivitiesSortProxyModel(QObject* parent = nullptr);

    TActivitiesModel* activitiesModel() const { return m_model; }
    // Re-filters and re-sorts after the list model has taken a new list.
    void refresh();

    QString nameFilter() const { return m_nameFilter; }
    void setNameFilter(const QString& filter);
    bool showBosses() const { return m_showBosses; }
    void setShowBosses(bool show);
    bool showHunts() const { return m_showHunts; }
    void setShowHunts(bool show);
    bool showQuests() const { return m_showQuests; }
    void setShowQuests(bool show);
    bool showOther() const { return m_showOther; }
    void setShowOther(bool show);

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    template <class T> void setFilterValue(T& field, const T& value);

    TActivitiesModel* m_model;
    QString m_nameFilter;
    bool m_showBosses = true;
    bool m_showHunts = true;
    bool m_showQuests = true;
    bool m_showOther = true;
};

} // namespace quarn::gamewindow
