#pragma once
// The control and loot schemes of the controls page. The options store keeps
// the row of the chosen scheme in a translated list; these convert between row
// and scheme.

#include <QString>
#include <QStringList>

namespace quarn::config {

enum class EControlScheme { Classic = 1, Legacy = 2, LeftSmartClick = 3 };
enum class ELootScheme { RightClick = 0, ShiftRightClick = 1, LeftClick = 2 };

// The translated name; "dummy_unknown" translated for a value outside the table.
QString controlSchemeDisplayName(EControlScheme scheme);
QString lootSchemeDisplayName(ELootScheme scheme);

// The translated names in row order.
QStringList getControlSchemeNames();
QStringList getLootSchemeNames();

// Scheme to row and row to scheme; a value or row outside the list throws std::logic_error.
int FindControlSchemeListModelIndex(EControlScheme scheme);
EControlScheme FindControlSchemeForListModelIndex(int row);
int FindLootSchemeListModelIndex(ELootScheme scheme);
ELootScheme FindLootSchemeForListModelIndex(int row);

} // namespace quarn::config
