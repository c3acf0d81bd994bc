#pragma once
// The titles by name, filtered by a part of the name and by kind (permanent, temporary, unlocked, locked).

#include <QSortFilterProxyModel>
#include <QString>

namespace quarn::gamewindow {

class TTitlesSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(EQmlTitleFilter titleFilter READ titleFilter WRITE setTitleFilter NOTIFY filterChanged)

public:
    enum EQmlTitleFilter {
        ShowAllTitles = 0,
        ShowPermanentTitles = 1,
        ShowTemporaryTitles = 2,
        ShowUnlockedTitles = 3,
        ShowLockedTitles = 4,
    };
    Q_ENUM(EQmlTitleFilter)

    using QSortFilterProxyModel::QSortFilterProxyModel;

    QString nameFilter() const { return m_nameFilter; }
    EQmlTitleFilter titleFilter() const { return m_titleFilter; }
    // Each refilters and announces only a changed value.
    void setNameFilter(const QString& filter);
    void setTitleFilter(EQmlTitleFilter filter);

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // By the lower-cased name.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString m_nameFilter;
    EQmlTitleFilter m_titleFilter = ShowAllTitles;
};

} // namespace quarn::gamewindow
