/*
 * Lets the player choose a spell with its parameter text and requests the assignment to a button.
 * The selected id and the text are kept here, while name, formula, icon and hints are looked up in
 * the storage on each read. The list comes from a filtering proxy, so the selected spell need not
 * have a row in it. Id 0 stands for no choice and blocks applying.
 */
#include "gamewindow/actionassignment/TAssignSpellActionDialogController.h"

#include "game/TSpellInfoStorage.h"
#include "shared/ImageProviders.h"

#include <QUrl>

#include <limits>

namespace quarn::gamewindow {

// The storage must not be null, because the getters for the selected spell use it without a test.
TAssignSpellActionDialogController::TAssignSpellActionDialogController(
    int actionBarId, game::TSpellInfoStorage* spells, QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TAssignActionDialogControllerBase(actionBarId, engine, parentItem, parent)
    , m_spells(spells)
    , m_spellListModel(spells)
{
}

void TAssignSpellActionDialogController::openForButton(int ButtonId)
{
    uint16_t firstSpell = 0;
    // While only known spells are shown, the proxy lets no row through, so the dialog opens with
    // spell 0 until the filter is switched.
    if (m_spellListModel.rowCount() > 0) {
        const QModelIndex first = m_spellListModel.mapToSource(m_spellListModel.index(0, 0));
        firstSpell = static_cast<uint16_t>(first.data(TSpellListDataModel::EnumIdRole).toUInt());
    }
    showDialog(ButtonId, firstSpell, QString());
}

void TAssignSpellActionDialogController::showDialog(int ButtonId, uint16_t Spell, const QString& Parameters)
{
    close();
    setButtonId(ButtonId);
    // Spell and text are set before the item is created, since no change signal is sent here and
    // the item reads them as it loads.
    m_selectedSpell = Spell;
    m_parameters = Parameters;
    createQmlItem();
    show();
}

int TAssignSpellActionDialogController::spellListIndex() const
{
    for (int row = 0; row < m_spellListModel.rowCount(); ++row) {
        if (m_spellListModel.index(row, 0).data(TSpellListDataModel::EnumIdRole).toUInt() == m_selectedSpell)
            return row;
    }
    return -1;
}

QString TAssignSpellActionDialogController::spellName() const
{
    const auto spell = m_spells->findSpellInfo(m_selectedSpell);
    return spell ? spell->name : QString();
}

QString TAssignSpellActionDialogController::spellFormula() const
{
    const auto spell = m_spells->findSpellInfo(m_selectedSpell);
    return spell ? spell->formulaRaw : QString();
}

QString TAssignSpellActionDialogController::spellIconUrl() const
{
    const auto spell = m_spells->findSpellInfo(m_selectedSpell);
    return spell ? shared::getSpellIconUrl(spell->iconIndex) : QString();
}

QString TAssignSpellActionDialogController::spellParameterHints() const
{
    const auto spell = m_spells->findSpellInfo(m_selectedSpell);
    return spell ? spell->parameterHints : QString();
}

QString TAssignSpellActionDialogController::spellParameters() const
{
    return m_parameters;
}

bool TAssignSpellActionDialogController::spellNeedsParameters() const
{
    // An unknown or unselected spell has empty hints and so needs no parameters.
    return !spellParameterHints().isEmpty();
}

bool TAssignSpellActionDialogController::showOnlyKnownSpells() const
{
    return m_showOnlyKnownSpells;
}

QObject* TAssignSpellActionDialogController::spellListModel()
{
    return &m_spellListModel;
}

void TAssignSpellActionDialogController::setShowOnlyKnownSpells(bool ShowOnlyKnownSpells)
{
    if (m_showOnlyKnownSpells == ShowOnlyKnownSpells)
        return;
    m_showOnlyKnownSpells = ShowOnlyKnownSpells;
    // The proxy's flag is the opposite of this one. Their initial values, true here and false
    // there, already agree, so the constructor need not set it.
    m_spellListModel.setShowUnknownSpells(!ShowOnlyKnownSpells);
    // The spell itself stays the same, but filtering moves rows: its index may go from -1 to 4,
    // and spellListIndex is announced by this signal. It must follow the filter change to be read
    // correctly.
    emit selectedSpellChanged();
    emit spellFilterChanged();
}

uint16_t TAssignSpellActionDialogController::selectedSpell() const
{
    return m_selectedSpell;
}

void TAssignSpellActionDialogController::onOkClicked(QString Parameters)
{
    // Closing clears the spell and its text, so applying afterwards would find spell 0 and send
    // nothing.
    onApplyClicked(Parameters);
    onCloseClicked();
}

void TAssignSpellActionDialogController::onApplyClicked(QString Parameters)
{
    if (m_selectedSpell == 0)
        return;
    // The text is stored before the signal, so a binding that rereads spellParameters gets the new
    // one.
    m_parameters = Parameters;
    emit selectedSpellChanged();
    emit requestAssignSpell(buttonId(), m_selectedSpell, m_parameters);
}

void TAssignSpellActionDialogController::spellSelected(int SpellEnumId)
{
    // QML hands over any number; one that is no spell id selects nothing new.
    if (SpellEnumId < 0 || SpellEnumId > std::numeric_limits<uint16_t>::max() || SpellEnumId == m_selectedSpell)
        return;
    // The range test keeps this cast from wrapping: 65536 would otherwise become 0, meaning no
    // spell.
    m_selectedSpell = static_cast<uint16_t>(SpellEnumId);
    // The text belonged to the previous spell. Choosing the same spell again returns earlier and
    // keeps it.
    m_parameters.clear();
    emit selectedSpellChanged();
}

void TAssignSpellActionDialogController::onCloseClicked()
{
    // The reset affects only this controller; a request already emitted by onApplyClicked carried
    // its own values.
    m_selectedSpell = 0;
    m_parameters.clear();
    TAssignActionDialogControllerBase::onCloseClicked();
}

void TAssignSpellActionDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/AssignSpellActionDialog.qml")));
}

} // namespace quarn::gamewindow
