#pragma once
// The one place the client reads spell information from: the fixed spell table with the
// server's current adjustments of mana costs and cooldowns applied. One per client.

#include "game/TSpellDataModifications.h"
#include "game/TSpellFormulaMatch.h"
#include "game/TSpellInfoIterator.h"

#include <QObject>
#include <QString>

#include <optional>

namespace quarn::game {

class TSpellInfoStorage : public QObject {
    Q_OBJECT
public:
    TSpellInfoStorage();

    // Throws std::out_of_range for an id the table does not have.
    virtual TSpellInfo getSpellInfo(uint16_t spellId) const;
    virtual std::optional<TSpellInfo> findSpellInfo(uint16_t spellId) const;
    virtual int getSpellCount() const;
    virtual TSpellInfoIterator begin() const;
    virtual TSpellInfoIterator end() const;
    // Replaces every adjustment, so an empty map removes them all.
    virtual void setSpellDataModifications(TSpellDataModifications&& modifications);
    // Forgets the adjustments of a session that ended; announces nothing.
    virtual void clearSpellDataModifications();
    // The text a player says to cast the spell. Spells without parameter ignore it; the others
    // get one blank and the trimmed parameter, even when that is empty. Empty for unknown ids.
    virtual QString getSpellFormula(uint16_t spellId, const QString& parameter) const;
    // Finds the longest spell words that the trimmed text begins with, whatever the letter
    // case, and that are followed by nothing or, for spells with a parameter, by anything.
    virtual TSpellFormulaMatch parseSpellFormula(const QString& text) const;
    // The own cooldown of a row of the spell table with the server's adjustments, without copying
    // the row: the cooldowns are read for every action button in every frame.
    virtual int64_t getAdjustedCooldown(const TSpellInfo& tableRow) const;

    // For a hotkey's chat text: the spell recognised in it, as parseSpellFormula.
    TSpellFormulaMatch getSpellForChatText(const QString& text) const;
    // The chat text a hotkey sends for a spell: as getSpellFormula, without the blank
    // that would follow the words of a spell given no parameter.
    QString getChatTextForSpell(uint16_t spellId, const QString& parameters) const;

signals:
    void spellModificationsApplied();

private:
    TSpellDataModifications m_spellDataModifications;
};

} // namespace quarn::game
