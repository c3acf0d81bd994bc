#pragma once
// One list of the outfit dialog, sorted owned first (then golden, token and store outfits, each by id)
// and filtered by ownership and by a part of the name; owns the rows it shows.

#include "gamewindow/outfits/TCustomiseCharacterModel.h"

#include <QSortFilterProxyModel>

namespace quarn::gamewindow {

class TCustomizeCharacterSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(bool showOnlyOwnOutfits READ showOnlyOwnOutfits WRITE setShowOnlyOwnOutfits NOTIFY filterChanged)
    Q_PROPERTY(QString outfitNameFilter READ outfitNameFilter WRITE setOutfitNameFilter NOTIFY filterChanged)
    Q_PROPERTY(int numberOfOwnedOutfits READ numberOfOwnedOutfits CONSTANT)

public:
    explicit TCustomizeCharacterSortProxyModel(QObject* parent = nullptr);
    ~TCustomizeCharacterSortProxyModel() override;

    TCustomiseCharacterModel& rows() { return m_rows; }
    const TCustomiseCharacterModel& rows() const { return m_rows; }

    bool showOnlyOwnOutfits() const { return m_showOnlyOwnOutfits; }
    void setShowOnlyOwnOutfits(bool onlyOwn);
    QString outfitNameFilter() const { return m_outfitNameFilter; }
    void setOutfitNameFilter(const QString& filter);
    // The owned rows of the whole list, whatever the filter shows.
    int numberOfOwnedOutfits() const;
    // Shows every row again.
    Q_INVOKABLE void resetFilter();
    // Filter and order anew after the rows were replaced.
    void refresh();

signals:
    // Declared for QML bindings; the filter's changes are not announced.
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TCustomiseCharacterModel m_rows;
    bool m_showOnlyOwnOutfits = false;
    QString m_outfitNameFilter;
};

} // namespace quarn::gamewindow
