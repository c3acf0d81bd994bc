#pragma once
// The podium dialog's skin grid: its skins sorted by name and narrowed to those whose name holds the typed text.

#include "gamewindow/cyclopedia/TBossSkinModel.h"

#include <QSortFilterProxyModel>

namespace quarn::gamewindow {

class TBossSkinSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString outfitNameFilter READ outfitNameFilter WRITE setOutfitNameFilter NOTIFY filterChanged)

public:
    explicit TBossSkinSortProxyModel(QObject* parent = nullptr);
    ~TBossSkinSortProxyModel() override;

    TBossSkinModel* skins() { return &m_skins; }
    const TBossSkinModel* skins() const { return &m_skins; }
    QString outfitNameFilter() const { return m_outfitNameFilter; }
    // Neither announces filterChanged: the view is the only writer.
    void setOutfitNameFilter(const QString& filter);
    Q_INVOKABLE void resetFilter();

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TBossSkinModel m_skins;
    QString m_outfitNameFilter;
};

} // namespace quarn::gamewindow
