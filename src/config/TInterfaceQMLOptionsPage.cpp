/*
 * Presents the loot colouring style to QML as a list of translated names and an index. Index and
 * style are matched through the name, so the styles need names that differ in every language.
 */
#include "config/TInterfaceQMLOptionsPage.h"

namespace quarn::config {

QString TInterfaceQMLOptionsPage::colorizeLootStyleName(int Style)
{
    switch (Style) {
    case 0:
        return qtTrId("colorizelootstyle_none");
    case 1:
        return qtTrId("colorizelootstyle_normal");
    case 2:
        return qtTrId("colorizelootstyle_compact");
    default:
        return qtTrId("dummy_unknown");
    }
}

unsigned TInterfaceQMLOptionsPage::colorizeLootStyleIndex() const
{
    // A stored style outside 0 to 2, such as 7, has a name that is not in the list and shows as
    // index 0.
    return listIndexOfName(colorizeLootStyleListModel(), colorizeLootStyleName(m_colorizeLootStyle));
}

void TInterfaceQMLOptionsPage::setColorizeLootStyleIndex(unsigned Index)
{
    // Index 2 gives the third name and so style 2; index 3 is past the list and gives style 0.
    const int style
        = valueOfListIndex(colorizeLootStyleListModel(), Index, colorizeLootStyleCount, &colorizeLootStyleName);
    if (style == m_colorizeLootStyle)
        return;
    m_colorizeLootStyle = style;
    emit changed();
}

QStringList TInterfaceQMLOptionsPage::colorizeLootStyleListModel() const
{
    QStringList names;
    for (int style = 0; style < colorizeLootStyleCount; ++style)
        names.append(colorizeLootStyleName(style));
    return names;
}

} // namespace quarn::config
