/*
 * Scans the spell table's source text with a regular expression and stores one symbol per matching
 * entry at its icon number. The two lookup tables translate the entry's last word and its group
 * word into a glyph or drawing with a colour. Entries that do not fit the pattern are passed over,
 * so a file without a match gives the same empty result as an unreadable one.
 */
#include "SpellPictures.h"
#include "Palette.h"

#include <QFile>
#include <QRegularExpression>

#include <map>

namespace iconstrips {

namespace {

const std::map<QString, TSymbol>& elementSymbols()
{
    static const std::map<QString, TSymbol> table {
        { "fire", { "fire", red } },
        { "earth", { "leaf", green } },
        { "energy", { "bolt", yellow } },
        { "ice", { "snowflake-o", cyan } },
        { "holy", { "sun-o", white } },
        { "death", { "@skull", purple } },
        { "heals", { "heart", green } },
    };
    return table;
}

const std::map<QString, TSymbol>& groupSymbols()
{
    static const std::map<QString, TSymbol> table {
        { "attack", { "@sword", silver } },
        { "healing", { "heart", green } },
        { "support", { "shield", blue } },
        { "special", { "star", yellow } },
    };
    return table;
}

} // namespace

std::vector<TSymbol> spellSymbols(const QString& spellTableSource)
{
    QFile file(spellTableSource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // spell(id, "words", "hints", group, second group, icon, ..., damage type),
    static const QRegularExpression entry(QStringLiteral(
        "spell\\(\\d+, \"[^\"]*\", \"[^\"]*\", (\\w+), \\w+, (\\d+), [^\\n]*, (\\w+)\\),?\\s*$"),
        QRegularExpression::MultilineOption);
    std::vector<TSymbol> symbols;
    const TSymbol unknown { "magic", purple };
    for (auto spells = entry.globalMatch(QString::fromUtf8(file.readAll())); spells.hasNext();) {
        const auto spell = spells.next();
        const auto icon = static_cast<size_t>(spell.captured(2).toUInt());
        // Icon numbers may come in any order and leave gaps: a first icon of 5 makes six slots,
        // with 0 to 4 unknown until an entry claims them.
        if (icon >= symbols.size())
            symbols.resize(icon + 1, unknown);
        const auto element = elementSymbols().find(spell.captured(3));
        const auto group = groupSymbols().find(spell.captured(1));
        // The element wins over the group, and a later spell with the same icon number replaces
        // the earlier symbol.
        symbols[icon] = element != elementSymbols().end() ? element->second
            : group != groupSymbols().end()                ? group->second
                                                           : unknown;
    }
    return symbols;
}

} // namespace iconstrips
