#pragma once
// The classification and tier drop-downs of a searchable object type list (the market's and the depot search's):
// whether they are offered, the rows chosen, their texts, the filter record they make with the list's check boxes,
// and how a category choice, a name search and a chosen row change the list. One piece serves every such list, so
// that their filters cannot disagree.

#include "gamewindow/itemlists/TAppearanceTypeListFilter.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace quarn::game {
class IGameSession;
}

// The selection's six properties, their accessors and change signals as members of the list's owner, which keeps
// the selection as `selection` and hands its changes on with `forwardChangesTo`. One declaration serves every owner,
// so that their QML sees the same names. It opens a public section, and may stand in any section.
// clang-format off
#define QUARN_CLASSIFICATION_AND_TIER_PROPERTIES(selection)                                                            \
public:                                                                                                                \
    Q_PROPERTY(bool enableTierAndClassificationSelection READ enableTierAndClassificationSelection NOTIFY              \
            enableTierAndClassificationSelectionChanged)                                                               \
    Q_PROPERTY(bool enableTierSelection READ enableTierSelection WRITE setEnableTierSelection NOTIFY                   \
            enableTierSelectionChanged)                                                                                \
    Q_PROPERTY(int indexOfSelectedTier READ indexOfSelectedTier WRITE setIndexOfSelectedTier NOTIFY                    \
            indexOfSelectedTierChanged)                                                                                \
    Q_PROPERTY(int indexOfSelectedClassification READ indexOfSelectedClassification WRITE                              \
            setIndexOfSelectedClassification NOTIFY indexOfSelectedClassificationChanged)                              \
    Q_PROPERTY(QStringList availableTiers READ availableTiers NOTIFY availableTiersChanged)                            \
    Q_PROPERTY(                                                                                                        \
        QStringList availableClassifications READ availableClassifications NOTIFY availableClassificationsChanged)     \
    bool enableTierAndClassificationSelection() const { return selection.enableTierAndClassificationSelection(); }     \
    bool enableTierSelection() const { return selection.enableTierSelection(); }                                       \
    void setEnableTierSelection(bool enable) { selection.setEnableTierSelection(enable); }                             \
    int indexOfSelectedTier() const { return selection.indexOfSelectedTier(); }                                        \
    void setIndexOfSelectedTier(int index) { selection.setIndexOfSelectedTier(index); }                                \
    int indexOfSelectedClassification() const { return selection.indexOfSelectedClassification(); }                    \
    void setIndexOfSelectedClassification(int index) { selection.setIndexOfSelectedClassification(index); }            \
    QStringList availableTiers() const { return selection.availableTiers(); }                                          \
    QStringList availableClassifications() const { return selection.availableClassifications(); }                      \
    Q_SIGNAL void enableTierAndClassificationSelectionChanged();                                                       \
    Q_SIGNAL void indexOfSelectedTierChanged();                                                                        \
    Q_SIGNAL void indexOfSelectedClassificationChanged();                                                              \
    Q_SIGNAL void availableTiersChanged();                                                                             \
    Q_SIGNAL void availableClassificationsChanged();                                                                   \
    Q_SIGNAL void enableTierSelectionChanged();
// clang-format on

namespace quarn::gamewindow {

class TAppearanceTypeListModelSortFilterProxy;

class TClassificationAndTierSelection : public QObject {
    Q_OBJECT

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

    // The owner announces the selection's changes as changes of its own properties of the same names (declared by
    // QUARN_CLASSIFICATION_AND_TIER_PROPERTIES).
    template <typename Owner> void forwardChangesTo(Owner* owner)
    {
        connect(this, &TClassificationAndTierSelection::enableTierAndClassificationSelectionChanged, owner,
            &Owner::enableTierAndClassificationSelectionChanged);
        connect(this, &TClassificationAndTierSelection::enableTierSelectionChanged, owner,
            &Owner::enableTierSelectionChanged);
        connect(this, &TClassificationAndTierSelection::indexOfSelectedTierChanged, owner,
            &Owner::indexOfSelectedTierChanged);
        connect(this, &TClassificationAndTierSelection::indexOfSelectedClassificationChanged, owner,
            &Owner::indexOfSelectedClassificationChanged);
        connect(this, &TClassificationAndTierSelection::availableTiersChanged, owner, &Owner::availableTiersChanged);
        connect(this, &TClassificationAndTierSelection::availableClassificationsChanged, owner,
            &Owner::availableClassificationsChanged);
    }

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
