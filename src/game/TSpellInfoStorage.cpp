/*
 * Joins the fixed spell table with the adjustments held here. Lookups and iteration both go
 * through TSpellInfoIterator, which adjusts a copy of the row, and the methods for spell words
 * build on them; getAdjustedCooldown alone reads the adjustments directly. Rows returned by value
 * are copies, so a caller must ask again after a change to see the new values.
 */
#include "game/TSpellInfoStorage.h"

#include "protobuf/protocol_enums.pb.h"

#include <stdexcept>

namespace quarn::game {

TSpellInfoStorage::TSpellInfoStorage()
    : QObject(nullptr)
{
}

TSpellInfo TSpellInfoStorage::getSpellInfo(uint16_t spellId) const
{
    std::optional<TSpellInfo> info = findSpellInfo(spellId);
    if (!info)
        throw std::out_of_range("invalid map<K, T> key");
    return std::move(*info);
}

std::optional<TSpellInfo> TSpellInfoStorage::findSpellInfo(uint16_t spellId) const
{
    const TSpellTable& table = buildSpellTable();
    const auto row = table.find(spellId);
    if (row == table.end())
        return std::nullopt;
    // The row lives inside the temporary iterator, so it is copied into the result before that
    // iterator is destroyed.
    return *TSpellInfoIterator(&m_spellDataModifications, row);
}

int TSpellInfoStorage::getSpellCount() const
{
    return static_cast<int>(buildSpellTable().size());
}

TSpellInfoIterator TSpellInfoStorage::begin() const
{
    return TSpellInfoIterator(&m_spellDataModifications, buildSpellTable().begin());
}

TSpellInfoIterator TSpellInfoStorage::end() const
{
    return TSpellInfoIterator(&m_spellDataModifications, buildSpellTable().end());
}

void TSpellInfoStorage::setSpellDataModifications(TSpellDataModifications&& modifications)
{
    m_spellDataModifications = std::move(modifications);
    // Sent after the new adjustments are stored, so receivers that read spells at once get the new
    // values.
    emit spellModificationsApplied();
}

void TSpellInfoStorage::clearSpellDataModifications()
{
    m_spellDataModifications.clear();
}

int64_t TSpellInfoStorage::getAdjustedCooldown(const TSpellInfo& tableRow) const
{
    return adjustedSpellValue(m_spellDataModifications, tableRow.enumId,
        protobuf::protocol::SPELL_MODIFICATION_COOLDOWN_MILLISECONDS, tableRow.cooldown);
}

QString TSpellInfoStorage::getSpellFormula(uint16_t spellId, const QString& parameter) const
{
    const std::optional<TSpellInfo> info = findSpellInfo(spellId);
    if (!info)
        return QString();
    if (info->parameterHints.isEmpty())
        return info->formulaRaw;
    return info->formulaRaw + QLatin1Char(' ') + parameter.trimmed();
}

TSpellFormulaMatch TSpellInfoStorage::parseSpellFormula(const QString& text) const
{
    const QString trimmed = text.trimmed();
    TSpellFormulaMatch match { 0, trimmed };
    int bestLength = 0;
    for (const TSpellInfo& info : *this) {
        const QString& words = info.formulaRaw;
        // Only strictly longer words replace a match, so rows with empty words never match and of
        // two equal words the first one met stays. For "ab cd x", the words "ab" give the
        // parameter "cd x" until "ab cd" gives "x", if both spells take a parameter.
        if (words.size() <= bestLength || !trimmed.startsWith(words, Qt::CaseInsensitive))
            continue;
        // No word boundary is needed: "exiva" directly followed by a name is still "exiva".
        const QString rest = trimmed.mid(words.size()).trimmed();
        // A spell without parameter must fill the whole text; skipping it leaves a shorter match
        // in place.
        if (info.parameterHints.isEmpty() && !rest.isEmpty())
            continue;
        match = { info.enumId, rest };
        bestLength = words.size();
    }
    return match;
}

TSpellFormulaMatch TSpellInfoStorage::getSpellForChatText(const QString& text) const
{
    return parseSpellFormula(text);
}

QString TSpellInfoStorage::getChatTextForSpell(uint16_t spellId, const QString& parameters) const
{
    // Words never end in a blank, so trimming only drops the one before an empty parameter.
    return getSpellFormula(spellId, parameters).trimmed();
}

} // namespace quarn::game
