#pragma once
// Options page: mouse and keyboard controls (control and loot scheme, keyboard delay,
// rotate keys, dragging stacks). Each property mirrors one option and is written back
// only when the dialog is applied.

#include "config/TOptionPageQMLWrapperBase.h"

namespace quarn::config {

class TControlsQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT
    Q_PROPERTY(QStringList controlSchemeListModel READ controlSchemeListModel CONSTANT)
    Q_PROPERTY(QStringList lootSchemeListModel READ lootSchemeListModel CONSTANT)
    Q_PROPERTY(unsigned defaultKeyboardDelayMillis READ defaultKeyboardDelayMillis CONSTANT)
    Q_PROPERTY(bool useDefaultKeyboardDelay MEMBER m_useDefaultKeyboardDelay NOTIFY changed)
    Q_PROPERTY(unsigned keyboardDelayMillis MEMBER m_keyboardDelayMillis NOTIFY changed)
    Q_PROPERTY(bool rotateWithAlt MEMBER m_rotateWithAlt NOTIFY changed)
    Q_PROPERTY(bool rotateWithCtrl MEMBER m_rotateWithCtrl NOTIFY changed)
    Q_PROPERTY(bool rotateWithShift MEMBER m_rotateWithShift NOTIFY changed)
    Q_PROPERTY(unsigned controlSchemeIndex READ controlSchemeIndex WRITE setControlSchemeIndex NOTIFY changed)
    Q_PROPERTY(unsigned lootSchemeIndex READ lootSchemeIndex WRITE setLootSchemeIndex NOTIFY changed)
    Q_PROPERTY(bool ctrlToDragStacks READ ctrlToDragStacks WRITE setCtrlToDragStacks NOTIFY changed)
public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& Options) override;
    void saveToClientOptions(TClientOptions& Options) const override;

    QStringList controlSchemeListModel() const;
    QStringList lootSchemeListModel() const;
    static constexpr unsigned defaultKeyboardDelayMillis() { return 250; }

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

private:
    EControlScheme m_controlScheme = EControlScheme::LeftSmartClick;
    ELootScheme m_lootScheme = ELootScheme::RightClick;
    bool m_useDefaultKeyboardDelay = false;
    unsigned m_keyboardDelayMillis = 0;
    bool m_rotateWithAlt = false;
    bool m_rotateWithCtrl = false;
    bool m_rotateWithShift = false;
    bool m_dragAndDropDefaultActionIsMoveAll = false;

    // The options after the two schemes, in the order of loading and saving.
    static const std::array<TOptionBinding<TControlsQMLOptionsPage>, 6> bindings;
};

} // namespace quarn::config
