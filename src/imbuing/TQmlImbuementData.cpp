/*
 * Builds the display texts of one imbuement and manages the life of its astral sources. The texts
 * are made anew from the stored data on each call.
 */
#include "imbuing/TQmlImbuementData.h"

#include "imbuing/TQmlAstralSource.h"
#include "shared/TextFormatters.h"

#include <cmath>

namespace quarn::imbuing {

// The caller gives up the source pointers here and must not delete them itself.
TQmlImbuementData::TQmlImbuementData(TImbuementData imbuement, std::array<TQmlAstralSource*, 3> astralSources,
    bool enoughAstralSources, bool isPlaceholder)
    : m_imbuement(std::move(imbuement))
    , m_astralSources(astralSources)
    , m_enoughAstralSources(enoughAstralSources)
    , m_isPlaceholder(isPlaceholder)
{
}

TQmlImbuementData::~TQmlImbuementData()
{
    // Needs the full TQmlAstralSource type, which this file includes.
    for (TQmlAstralSource* source : m_astralSources)
        delete source;
}

QString TQmlImbuementData::successRateString() const
{
    // Rounds to a whole percent: a rate of 0.666 becomes 66.6, then "67%". The last % is literal
    // text.
    return QStringLiteral("%1%").arg(std::round(m_imbuement.successRate * 100), 0, 'f', 0);
}

QString TQmlImbuementData::goldCostString() const
{
    return ::shared::formatUIntWithEnglishLocale(m_imbuement.goldCost);
}

QString TQmlImbuementData::protectionGoldCostString() const
{
    return ::shared::formatUIntWithEnglishLocale(m_imbuement.protectionGoldCost);
}

QString TQmlImbuementData::goldPlusProtectionGoldCostString() const
{
    // Both costs are widened to 64 bits before the addition, so the sum cannot wrap at 32 bits.
    return ::shared::formatInt64WithEnglishLocale(
        int64_t { m_imbuement.goldCost } + int64_t { m_imbuement.protectionGoldCost });
}

QList<QObject*> TQmlImbuementData::astralSources() const
{
    // The list holds the same pointers, which stay owned by this object.
    return { m_astralSources.begin(), m_astralSources.end() };
}

} // namespace quarn::imbuing
