#pragma once
// The outfits, mounts or summon skins of the character, filtered by where they came from, with the colours the
// character wears them in.

#include "cyclopedia/TOutfitsMountsSummonSkinsStorage.h"
#include "gamewindow/charinfo/TOutfitsMountsSummonSkinsModel.h"

#include <QColor>
#include <QSortFilterProxyModel>

namespace quarn::gamewindow {

class TOutfitMountSummonSkinsListDataModelSortFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(EQmlOutfitMountTypeFilter typeFilter READ typeFilter WRITE setTypeFilter NOTIFY typeFilterChanged)
    Q_PROPERTY(
        EQmlOutfitMountSourceFilter sourceFilter READ sourceFilter WRITE setSourceFilter NOTIFY sourceFilterChanged)
    Q_PROPERTY(QColor headColor READ headColor NOTIFY headColorIndexChanged)
    Q_PROPERTY(QColor torsoColor READ torsoColor NOTIFY torsoColorIndexChanged)
    Q_PROPERTY(QColor legsColor READ legsColor NOTIFY legsColorIndexChanged)
    Q_PROPERTY(QColor detailColor READ detailColor NOTIFY detailColorIndexChanged)

public:
    enum EQmlOutfitMountSourceFilter { All = 0, Standard = 1, Quest = 2, Store = 3 };
    Q_ENUM(EQmlOutfitMountSourceFilter)
    enum EQmlOutfitMountTypeFilter { Outfits = 0, Mounts = 1, SummonSkins = 2 };
    Q_ENUM(EQmlOutfitMountTypeFilter)

    explicit TOutfitMountSummonSkinsListDataModelSortFilterProxy(QObject* parent = nullptr);

    TOutfitsMountsSummonSkinsModel& outfitModel() { return m_model; }

    EQmlOutfitMountTypeFilter typeFilter() const { return m_typeFilter; }
    EQmlOutfitMountSourceFilter sourceFilter() const { return m_sourceFilter; }
    // The colours follow the type silently: the page reads them again when it switches the type.
    void setTypeFilter(EQmlOutfitMountTypeFilter filter);
    // Mounts have no standard source and summon skins none from the store: such a choice is ignored.
    void setSourceFilter(EQmlOutfitMountSourceFilter filter);

    // The outfit colours for outfits, the mount colours for mounts, black for summon skins.
    QColor headColor() const;
    QColor torsoColor() const;
    QColor legsColor() const;
    QColor detailColor() const;

    const cyclopedia::TOutfitColorIndexes& outfitColors() const { return m_outfitColors; }
    const cyclopedia::TOutfitColorIndexes& mountColors() const { return m_mountColors; }
    // Each announces the four colours.
    void setOutfitColors(const cyclopedia::TOutfitColorIndexes& colors);
    void setMountColors(const cyclopedia::TOutfitColorIndexes& colors);

signals:
    void typeFilterChanged();
    void sourceFilterChanged();
    void headColorIndexChanged();
    void torsoColorIndexChanged();
    void legsColorIndexChanged();
    void detailColorIndexChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QColor colorOf(uint8_t cyclopedia::TOutfitColorIndexes::*part) const;
    void announceColors();

    EQmlOutfitMountSourceFilter m_sourceFilter = All;
    EQmlOutfitMountTypeFilter m_typeFilter = Outfits;
    TOutfitsMountsSummonSkinsModel m_model;
    cyclopedia::TOutfitColorIndexes m_outfitColors;
    cyclopedia::TOutfitColorIndexes m_mountColors;
};

} // namespace quarn::gamewindow
