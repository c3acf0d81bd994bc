/*
 * Answers questions about an icon from two things, the variant's alternative and the value inside
 * it. Zero means no icon in either alternative, and the image source functions return an empty
 * string for it.
 */
#include "creatures/TCreatureOtherIcon.h"

namespace quarn::creatures {

namespace {
constexpr uint8_t fiendishMonsterIcon = 5;

uint8_t valueOf(const TOtherIcon& icon)
{
    // One generic lambda serves both alternatives because each has a member named value.
    return std::visit([](const auto& alternative) { return alternative.value; }, icon);
}
} // namespace

bool TCreatureOtherIcon::operator==(const TCreatureOtherIcon& other) const
{
    return icon == other.icon && number == other.number;
}

QString getIconImageSource(const TOtherIcon& icon)
{
    if (!hasIcon(icon))
        return QString();
    const QString strip = isPlayerIcon(icon) ? QStringLiteral("creaturestateflags-otherplayericons")
                                             : QStringLiteral("creaturestateflags-othercreatureicons");
    return getStripImageSource(strip, valueOf(icon));
}

QString getStripImageSource(const QString& strip, uint8_t value)
{
    if (value == 0)
        return QString();
    // Values count from 1 and pictures from 0, so value 3 asks for picture 2; zero was returned
    // above, as it would give -1.
    return QStringLiteral("image://%1/%2").arg(strip).arg(value - 1);
}

bool hasIcon(const TOtherIcon& icon)
{
    return valueOf(icon) != 0;
}

bool hasCreatureIcon(const TOtherIcon& icon)
{
    return !isPlayerIcon(icon) && hasIcon(icon);
}

bool isPlayerIcon(const TOtherIcon& icon)
{
    return std::holds_alternative<TPlayerIcon>(icon);
}

bool isFiendishMonsterIcon(const TOtherIcon& icon)
{
    // The alternative matters: a player icon of value 5 does not count.
    return !isPlayerIcon(icon) && valueOf(icon) == fiendishMonsterIcon;
}

bool operator==(const TOtherIcon& a, const TOtherIcon& b)
{
    // The alternatives have no comparison of their own, so the variants are compared here; player
    // icon 3 and creature icon 3 differ.
    return a.index() == b.index() && valueOf(a) == valueOf(b);
}

} // namespace quarn::creatures
