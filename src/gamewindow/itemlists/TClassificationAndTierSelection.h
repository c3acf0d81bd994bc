#pragma once
// The classification and tier drop-downs of a searchable object type list (the market's and the depot search's):
// whether they are offered, the rows chosen, their texts, the filter record they make with the list's check boxes,
// and how a category choice, a name search and a chosen row change the list. One piece serves every such list, so
// that their filters cannot disagree; its owner publishes it to QML as `filters`, where the shared category selection
// binds to its properties and tells the owner of each choice through its signals.

#include "gamewindow/itemlists/TAppearanceTypeListFilter.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

class TAppearanceTypeListModelSortFilterProxy;

class TClassificationAndTierSelection : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enableTierAndClassificationSelection READ enableTierAndClassificationSelection NOTIFY
            enableTierAndClassificationSelectionChanged)
    Q_PROPERTY(bool enableTierSelection READ enableTierSelection WRITE setEnableTierSelection NOTIFY
            enableTierSelectionChanged)
    Q_PROPERTY(int indexOfSelectedTier READ indexOfSelectedTier WRITE setIndexOfSelectedTier NOTIFY
            indexOfSelectedTierChanged)
    Q_PROPERTY(int indexOfSelectedClassification READ indexOfSelectedClassification WRITE
            setIndexOfSelectedClassification NOTIFY indexOfSelectedClassificationChanged)
    Q_PROPERTY(QStringList availableTiers READ availableTiers NOTIFY availableTiersChanged)
    Q_PROPERTY(
        QStringList availableClassifications READ availableClassifications NOTIFY availableClassificationsChanged)

public:
    explicit TClassificationAndTierSelection(TAppearanceTypeListModelSortFilterProxy& list);

    // The classifications and tiers that exist come from the session's forge data.
    void setGameSession(std::shared_ptr<game::IGameSession> session);

    bool enableTierAndClassificationSelection() const { return m_enableTierAndClassificationSelection; }
    bool enableTierSelection() const { return m_enableTierSelection; }
    void setEnableTierSelection(bool enable);
    int indexOfSelectedTier() const { return m_indexOfSelectedTier; }
    void setIndexOfSelectedTier(int index);
    int indexOfSelectedClassification() const { return m_indexOfSelectedClassification; }
    void setIndexOfSelectedClassification(int index);
    QStringList availableTiers() const;
    QStringList availableClassifications() const;

    // Both drop-downs offered at row `index`, or neither (index -1).
    void setSelectionEnabled(bool enabled, int index);
    // Offered only while the list holds a classified type of the category; the chosen rows stay when the category
    // is the one they were chosen for.
    void setUpForCategory(int category, bool sameCategory);
    // A name search offers both drop-downs at their first rows unless a classification is chosen already.
    void setUpForName();
    // A chosen classification offers its tiers from their first row (no tiers for "none").
    void chooseClassification(int index);

    TAppearanceTypeListFilter buildFilter(bool filterByLevel, bool filterByVocation, bool onlyOneHandWeapons,
        bool onlyTwoHandWeapons, const TAppearanceTypeListFilterCriterion& npc = {}) const;
    // The list shows the category's types under the filter; a list that shows them already is left alone. The
    // locker flag is taken over without the list's change signal.
    void showCategory(int category, const TAppearanceTypeListFilter& filter, bool showLockerOnly);
    // With a name the list shows the types whose names hold it, without one the category's types.
    void showNameOrCategory(
        const QString& name, int category, const TAppearanceTypeListFilter& filter, bool showLockerOnly);

signals:
    void enableTierAndClassificationSelectionChanged();
    void enableTierSelectionChanged();
    void indexOfSelectedTierChanged();
    void indexOfSelectedClassificationChanged();
    void availableTiersChanged();
    void availableClassificationsChanged();

    // What the player chose in the category selection, each with the list's five check boxes (level, vocation, one
    // hand, two hands, locker only) as they stand: a category, a name typed, a row of the classification, tier or
    // trader box (with the name typed, empty for none). The owner connects the ones its list offers.
    void categoryChosen(int category, bool filterByLevel, bool filterByVocation, bool onlyOneHandWeapons,
        bool onlyTwoHandWeapons, bool showLockerOnly);
    void nameTyped(QString name, bool filterByLevel, bool filterByVocation, bool onlyOneHandWeapons,
        bool onlyTwoHandWeapons, bool showLockerOnly);
    void classificationRowChosen(int index, QString name, bool filterByLevel, bool filterByVocation,
        bool onlyOneHandWeapons, bool onlyTwoHandWeapons, bool showLockerOnly);
    void tierRowChosen(int index, QString name, bool filterByLevel, bool filterByVocation, bool onlyOneHandWeapons,
        bool onlyTwoHandWeapons, bool showLockerOnly);
    void traderRowChosen(int index, QString name, bool filterByLevel, bool filterByVocation, bool onlyOneHandWeapons,
        bool onlyTwoHandWeapons, bool showLockerOnly);

private:
    TAppearanceTypeListFilterCriterion classificationFilter() const;

    TAppearanceTypeListModelSortFilterProxy& m_list;
    std::shared_ptr<game::IGameSession> m_session;
    int m_indexOfSelectedClassification = -1;
    int m_indexOfSelectedTier = -1;
    bool m_enableTierAndClassificationSelection = false;
    bool m_enableTierSelection = false;
};

} // namespace quarn::gamewindow
