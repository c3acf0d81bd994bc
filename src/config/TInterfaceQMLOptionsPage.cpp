#include "config/TInterfaceQMLOptionsPage.h"

namespace quarn::config {

const decltype(TInterfaceQMLOptionsPage::bindingsBeforeStyle) TInterfaceQMLOptionsPage::bindingsBeforeStyle = { {
    { &TInterfaceQMLOptionsPage::m_highlightMouseTarget, EClientOption::MouseHighlightTarget },
    { &TInterfaceQMLOptionsPage::m_systemCursor, EClientOption::MouseSystemCursor },
    { &TInterfaceQMLOptionsPage::m_animatedMouseCursor, EClientOption::MouseAnimatedCursor },
    { &TInterfaceQMLOptionsPage::m_bigMouseCursor, EClientOption::MouseBigCursor },
    { &TInterfaceQMLOptionsPage::m_showCooldownBar, EClientOption::CooldownBarEnabled },
    { &TInterfaceQMLOptionsPage::m_showLinkCopyWarning, EClientOption::LinkCopyWarningEnabled },
} };

const decltype(TInterfaceQMLOptionsPage::bindingsAfterStyle) TInterfaceQMLOptionsPage::bindingsAfterStyle = { {
    { &TInterfaceQMLOptionsPage::m_showExpireInInventory, EClientOption::ShowExpireInInventory },
    { &TInterfaceQMLOptionsPage::m_showExpireInContainers, EClientOption::ShowExpireInContainers },
    { &TInterfaceQMLOptionsPage::m_showExpireWhenUnused, EClientOption::ShowExpireWhenUnused },
} };

void TInterfaceQMLOptionsPage::loadFromClientOptions(const TClientOptions& Options)
{
    loadBindings(*this, Options, bindingsBeforeStyle);
    m_colorizeLootStyle = Options.getColorizeLootStyle();
    loadBindings(*this, Options, bindingsAfterStyle);
    emit changed();
}

void TInterfaceQMLOptionsPage::saveToClientOptions(TClientOptions& Options) const
{
    saveBindings(*this, Options, bindingsBeforeStyle);
    Options.setColorizeLootStyle(m_colorizeLootStyle);
    saveBindings(*this, Options, bindingsAfterStyle);
}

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
    return listIndexOfName(colorizeLootStyleListModel(), colorizeLootStyleName(m_colorizeLootStyle));
}

void TInterfaceQMLOptionsPage::setColorizeLootStyleIndex(unsigned Index)
{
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
