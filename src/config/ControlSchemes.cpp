/*
 * Maps schemes to translated names and list rows through two constant tables, one for control
 * schemes and one for loot schemes. The exported functions are thin wrappers that pass a table,
 * and for row conversions an error text, to shared templates. Conversions between row and scheme
 * go through the translated text, which is fetched anew on each call, so a row is the position of
 * a name in the current language's list.
 */
#include "config/ControlSchemes.h"

#include <stdexcept>

namespace quarn::config {

namespace {

struct TControlSchemeName {
    EControlScheme scheme;
    const char* translationId;
};
struct TLootSchemeName {
    ELootScheme scheme;
    const char* translationId;
};

// In list order.
const TControlSchemeName controlSchemeNames[] = {
    { EControlScheme::Classic, QT_TRID_NOOP("optionsmenu_controlscheme_classic") },
    { EControlScheme::Legacy, QT_TRID_NOOP("optionsmenu_controlscheme_legacy") },
    { EControlScheme::LeftSmartClick, QT_TRID_NOOP("optionsmenu_controlscheme_leftsmartclick") },
};
// Table position, not the enum value, decides the row; the two coincide here, whereas
// EControlScheme::Classic has value 1 and row 0.
const TLootSchemeName lootSchemeNames[] = {
    { ELootScheme::RightClick, QT_TRID_NOOP("optionsmenu_lootscheme_right") },
    { ELootScheme::ShiftRightClick, QT_TRID_NOOP("optionsmenu_lootscheme_shift_right") },
    { ELootScheme::LeftClick, QT_TRID_NOOP("optionsmenu_lootscheme_left") },
};

// decltype keeps the scheme parameter out of template deduction, so the table alone fixes the enum
// type and a scheme of the other kind does not compile.
template <typename TName, size_t N> QString displayName(const TName (&names)[N], decltype(TName::scheme) scheme)
{
    for (const TName& name : names)
        if (name.scheme == scheme)
            return qtTrId(name.translationId);
    return qtTrId("dummy_unknown");
}

template <typename TName, size_t N> QStringList listModel(const TName (&names)[N])
{
    QStringList list;
    for (const TName& name : names)
        list.append(qtTrId(name.translationId));
    return list;
}

// The rows are compared by their translated texts, as the list shows them.
template <typename TName, size_t N>
int schemeToRow(const TName (&names)[N], decltype(TName::scheme) scheme, const char* failure)
{
    // An unlisted scheme takes the text of dummy_unknown; when that text is not in the list,
    // indexOf gives -1 and the call throws. The names must translate to different texts, as
    // indexOf stops at the first match.
    const int row = listModel(names).indexOf(displayName(names, scheme));
    if (row < 0)
        throw std::logic_error(failure);
    return row;
}

template <typename TName, size_t N>
decltype(TName::scheme) rowToScheme(const TName (&names)[N], int row, const char* failure)
{
    const QStringList list = listModel(names);
    // The unsigned comparison rejects both ends at once: row -1 becomes 4294967295, which is not
    // below the list size of 3.
    if (static_cast<unsigned>(row) < static_cast<unsigned>(list.size()))
        for (const TName& name : names)
            if (list.at(row) == qtTrId(name.translationId))
                return name.scheme;
    throw std::logic_error(failure);
}

} // namespace

QString controlSchemeDisplayName(EControlScheme scheme)
{
    return displayName(controlSchemeNames, scheme);
}

QString lootSchemeDisplayName(ELootScheme scheme)
{
    return displayName(lootSchemeNames, scheme);
}

QStringList getControlSchemeNames()
{
    return listModel(controlSchemeNames);
}

QStringList getLootSchemeNames()
{
    return listModel(lootSchemeNames);
}

int FindControlSchemeListModelIndex(EControlScheme scheme)
{
    return schemeToRow(controlSchemeNames, scheme, "bug: FindControlSchemeListModelIndex: end of loop");
}

EControlScheme FindControlSchemeForListModelIndex(int row)
{
    return rowToScheme(controlSchemeNames, row, "bug: FindControlSchemeForListModelIndex: end of loop");
}

int FindLootSchemeListModelIndex(ELootScheme scheme)
{
    return schemeToRow(lootSchemeNames, scheme, "bug: FindLootSchemeListModelIndex: end of loop");
}

ELootScheme FindLootSchemeForListModelIndex(int row)
{
    return rowToScheme(lootSchemeNames, row, "bug: FindLootSchemeForListModelIndex: end of loop");
}

} // namespace quarn::config
