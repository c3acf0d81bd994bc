#pragma once
// The dialog that assigns a spell, with the parameter typed after its words, to an
// action-bar button or a hotkey.

#include "gamewindow/actionassignment/TAssignActionDialogControllerBase.h"
#include "gamewindow/records/TSpellListDataModelSortFilterProxy.h"

#include <QString>
#include <QVariant>

#include <cstdint>

namespace quarn::game {
class TSpellInfoStorage;
}

namespace quarn::gamewindow {

class TAssignSpellActionDialogController : public TAssignActionDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(int spellListIndex READ spellListIndex NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellName READ spellName NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellFormula READ spellFormula NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellIconUrl READ spellIconUrl NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellParameterHints READ spellParameterHints NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellParameters READ spellParameters NOTIFY selectedSpellChanged)
    Q_PROPERTY(bool spellNeedsParameters READ spellNeedsParameters NOTIFY selectedSpellChanged)
    Q_PROPERTY(bool showOnlyKnownSpells READ showOnlyKnownSpells WRITE setShowOnlyKnownSpells NOTIFY spellFilterChanged)
    Q_PROPERTY(QObject* spellListModel READ spellListModel CONSTANT)

public:
    // The storage is not owned and must outlive the dialog.
    TAssignSpellActionDialogController(int actionBarId, game::TSpellInfoStorage* spells, QQmlEngine* engine,
        QQuickItem* parentItem, QObject* parent = nullptr);

    // Opens with the first spell of the list selected (none when the list is empty).
    void openForButton(int ButtonId) override;
    // Spell 0 selects none. Throws std::runtime_error when the dialog's QML cannot be created.
    virtual void showDialog(int ButtonId, uint16_t Spell, const QString& Parameters);
    // The list row of the selected spell; -1 when it is not listed.
    virtual int spellListIndex() const;
    virtual QString spellName() const;
    virtual QString spellFormula() const;
    virtual QString spellIconUrl() const;
    virtual QString spellParameterHints() const;
    virtual QString spellParameters() const;
    virtual bool spellNeedsParameters() const;
    virtual bool showOnlyKnownSpells() const;
    virtual QObject* spellListModel();
    virtual void setShowOnlyKnownSpells(bool ShowOnlyKnownSpells);

    // The spell chosen (0 for none).
    uint16_t selectedSpell() const;

    Q_INVOKABLE void onOkClicked(QString Parameters);
    Q_INVOKABLE void onApplyClicked(QString Parameters);
    Q_INVOKABLE void spellSelected(int SpellEnumId);
    // Forgets the choice, then closes.
    void onCloseClicked() override;

    void createQmlItem() override;

signals:
    void selectedSpellChanged();
    void spellFilterChanged();
    void requestAssignSpell(int ButtonId, quint16 Spell, QString Parameters);

private:
    game::TSpellInfoStorage* m_spells;
    TSpellListDataModelSortFilterProxy m_spellListModel;
    uint16_t m_selectedSpell = 0;
    QString m_parameters;
    bool m_showOnlyKnownSpells = true;
};

} // namespace quarn::gamewindow
