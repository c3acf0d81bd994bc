#pragma once
// Options page: mouse and keyboard controls (control and loot scheme, keyboard delay,
// rotate keys, dragging stacks). Each property mirrors one option and is written back
// only when the dialog is applied.

#include "config/TOptionRowsPage.h"

namespace quarn::config {

class TControlsQMLOptionsPage : public TOptionRowsPage<TControlsQMLOptionsPage> {
    Q_OBJECT
    Q_PROPERTY(QStringList controlSchemeListModel READ controlSchemeListModel CONSTANT)
    Q_PROPERTY(QStringList lootSchemeListModel READ lootSchemeListModel CONSTANT)
    Q_PROPERTY(unsigned defaultKeyboardDelayMillis READ defaultKeyboardDelayMillis CONSTANT)
    // The schemes are loaded and saved first; the page shows them as indexes into their lists.
    TOptionRow<EControlScheme> m_controlScheme { *this, &TClientOptions::getControlScheme,
        &TClientOptions::setControlScheme, EControlScheme::LeftSmartClick };
    TOptionRow<ELootScheme> m_lootScheme { *this, &TClientOptions::getLootScheme, &TClientOptions::setLootScheme,
        ELootScheme::RightClick };
    QUARN_OPTION_PROPERTY(bool, useDefaultKeyboardDelay, KeyboardDelayUseDefault)
    QUARN_OPTION_PROPERTY(unsigned, keyboardDelayMillis, KeyboardDelayMs)
    QUARN_OPTION_PROPERTY(bool, rotateWithAlt, RotateWithAlt)
    QUARN_OPTION_PROPERTY(bool, rotateWithShift, RotateWithShift)
    QUARN_OPTION_PROPERTY(bool, rotateWithCtrl, RotateWithCtrl)
    Q_PROPERTY(unsigned controlSchemeIndex READ controlSchemeIndex WRITE setControlSchemeIndex NOTIFY changed)
    Q_PROPERTY(unsigned lootSchemeIndex READ lootSchemeIndex WRITE setLootSchemeIndex NOTIFY changed)
    Q_PROPERTY(bool ctrlToDragStacks READ ctrlToDragStacks WRITE setCtrlToDragStacks NOTIFY changed)
    TOptionRow<bool> m_dragAndDropDefaultActionIsMoveAll { *this, EClientOption::DragAndDropDefaultActionIsMoveAll };

public:
    QStringList controlSchemeListModel() const;
    QStringList lootSchemeListModel() const;
    static constexpr unsigned defaultKeyboardDelayMillis() { return 250; }
    bool rotateWithAlt() const { return m_rotateWithAlt; }
    bool rotateWithCtrl() const { return m_rotateWithCtrl; }
    bool rotateWithShift() const { return m_rotateWithShift; }

    unsigned controlSchemeIndex() const;
    // An index outside the list is logged and ignored.
    void setControlSchemeIndex(unsigned Index);
    unsigned lootSchemeIndex() const;
    // An index outside the list is logged and ignored.
    void setLootSchemeIndex(unsigned Index);
    // The page shows "Ctrl drags stacks" where the option stores "moving all is the default".
    bool ctrlToDragStacks() const { return !m_dragAndDropDefaultActionIsMoveAll; }
    void setCtrlToDragStacks(bool CtrlToDragStacks);

signals:
    void changed();
};

} // namespace quarn::config
