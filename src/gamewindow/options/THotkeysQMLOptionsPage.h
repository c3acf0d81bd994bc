#pragma once
// The options dialog's hotkeys page: edits a working copy of the player's hotkey presets, shows
// the bindings of the current preset and chat mode as rows, and opens the dialogs that record
// keys, assign spells, texts and objects, and name or remove presets.

#include "appearances/TObjectAppearanceInstanceTypeID.h"
#include "config/THotkeyOptions.h"
#include "config/TOptionPageQMLWrapperBase.h"
#include "gamewindow/options/TQuarnHotkeyActionSettingQmlWrapper.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace quarn::appearances {
class TAppearanceInstanceFactory;
}

namespace quarn::game {
class TSpellInfoStorage;
}

namespace quarn::input {
class TEventFilterManager;
}

namespace quarn::gamewindow {
class TAssignObjectActionDialogController;
class TAssignSpellActionDialogController;
class TAssignTextActionDialogController;
class TGenericEnterTextDialogController;
class TMessageDialogController;
class TRecordKeyboardShortcutDialogController;
} // namespace quarn::gamewindow

class QQmlEngine;
class QQuickItem;

namespace quarn::config {

class THotkeysQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT
    Q_PROPERTY(EHotkeyMode hotkeyMode READ hotkeyMode NOTIFY hotkeyModeChanged)
    Q_PROPERTY(bool autoSwitchHotkeyPreset READ autoSwitchHotkeyPreset WRITE setAutoSwitchHotkeyPreset NOTIFY
            autoswitchHotkeyPresetChanged)
    Q_PROPERTY(bool chatModeOn READ chatModeOn WRITE setChatModeOn NOTIFY hotkeySetsChanged)
    Q_PROPERTY(QStringList hotkeySetNamesModel READ hotkeySetNamesModel NOTIFY hotkeySetsChanged)
    Q_PROPERTY(int hotkeySetNamesIndex READ hotkeySetNamesIndex WRITE setHotkeySetNamesIndex NOTIFY hotkeySetsChanged)
    Q_PROPERTY(QList<QObject*> hotkeyModel READ hotkeyModel NOTIFY hotkeyListModelChanged)
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY hotkeyListModelChanged)

public:
    // Which of the three hotkey categories of the options dialog is shown.
    enum EHotkeyMode { DefaultHotkeys = 0, ActionButtons = 1, CustomHotkeys = 2 };
    Q_ENUM(EHotkeyMode)

    using TRow = TQuarnHotkeyActionSettingQmlWrapper;

    // The dialogs are made on `engine` under `dialogParentItem`. The spell storage must not be null.
    THotkeysQMLOptionsPage(QQmlEngine* engine, QQuickItem* dialogParentItem,
        std::shared_ptr<game::TSpellInfoStorage> spellInfoStorage,
        std::shared_ptr<input::TEventFilterManager> eventFilterManager,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory, QObject* parent = nullptr);
    ~THotkeysQMLOptionsPage() override;

    void loadFromClientOptions(const TClientOptions& Options) override;
    // Writes the working copy with only the bound keys of the shown preset and chat mode; rows
    // without keys stay on the page but are not saved.
    void saveToClientOptions(TClientOptions& Options) const override;

    EHotkeyMode hotkeyMode() const { return m_hotkeyMode; }
    // Not offered to QML: the options dialog sets the mode of the category it shows.
    void setHotkeyMode(EHotkeyMode mode);
    bool autoSwitchHotkeyPreset() const { return m_options.autoSwitchHotkeyPreset; }
    void setAutoSwitchHotkeyPreset(bool autoSwitch);
    bool chatModeOn() const { return m_chatModeOn; }
    void setChatModeOn(bool chatModeOn);
    QStringList hotkeySetNamesModel() const;
    // -1 while the current name names no preset.
    int hotkeySetNamesIndex() const;
    // An index outside the names is logged and ignored.
    void setHotkeySetNamesIndex(int index);
    // The visible rows in row order.
    QList<QObject*> hotkeyModel() const;
    const QString& nameFilter() const { return m_nameFilter; }
    void setNameFilter(const QString& filter);

    // Every row, visible or not, in row order; the row indexes of the assignment results count here.
    const std::vector<TRow*>& allRows() const { return m_rows; }
    // The page's dialogs, for the options dialog's tests and checks.
    gamewindow::TGenericEnterTextDialogController& presetNameDialog() const { return *m_presetNameDialog; }
    gamewindow::TMessageDialogController& messageDialog() const { return *m_messageDialog; }
    gamewindow::TRecordKeyboardShortcutDialogController& recordKeyDialog() const { return *m_recordKeyDialog; }
    gamewindow::TAssignObjectActionDialogController& objectDialog() const { return *m_objectDialog; }
    gamewindow::TAssignTextActionDialogController& textDialog() const { return *m_textDialog; }

    // Replaces the shown chat mode's bindings of the current preset by those of its built-in
    // default set (that of the vocation the preset is named after, else the global shortcuts).
    void resetCurrentPresetToDefaults();
    // Removes the assignments of one action bar from the current preset; the rows stay.
    void clearActionBarOfCurrentPreset(uint8_t actionBar);
    // The rotation modifiers the controls page shows, which key assignments respect before they are applied.
    void setRotationModifiers(bool withAlt, bool withCtrl, bool withShift);
    // Closes every dialog the page opened.
    void closeDialogs();

    Q_INVOKABLE void requestAddPreset();
    Q_INVOKABLE void requestRenameCurrentPreset();
    Q_INVOKABLE void requestCloneCurrentPreset();
    Q_INVOKABLE void requestRemoveCurrentPreset();
    // The indexes count the visible rows; an index outside them is logged and ignored.
    Q_INVOKABLE void requestEditActionForHotkey(int HotkeyActionSettingIndex);
    Q_INVOKABLE void requestEnterNewHotkeyForAction(int HotkeyActionSettingIndex, int KeySequenceIndex);
    Q_INVOKABLE void requestAddNewCustomHotkey();

public slots:
    // Lets the object dialog pick an object on the screen.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void onMessageDialogConfirmed();
    // A name that another preset has already is refused and the player is told so.
    void onPresetTextEntered(QString EnteredText);
    // Does nothing unless the row whose key was being recorded still exists.
    void onNewKeySequenceSelectedForCurrentHotkeyActionSetting(QKeySequence NewKeySequence);
    // The row index counts all rows; -1 or an index outside them adds a row.
    void onObjectAssignedToHotkeyAction(int HotkeyActionSettingIndex,
        quarn::appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
        quarn::config::EHotkeyUseType UseObjectType, bool UseEquipSmartMode);
    void onTextAssignedToHotkeyAction(int HotkeyActionSettingIndex, QString Text, bool SendAutomatically);
    void onSpellAssignedToHotkeyAction(int HotkeyActionSettingIndex, quint16 Spell, QString Parameters);

signals:
    void hotkeyModeChanged();
    void autoswitchHotkeyPresetChanged();
    void hotkeySetsChanged();
    void hotkeyListModelChanged();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    // The key of the rows without keys of one preset and chat mode.
    using TUnboundKey = std::pair<QString, EHotkeyChatMode>;
    using TUnboundSettings = std::map<TUnboundKey, std::vector<TQuarnHotkeyActionSetting>>;

    EHotkeyChatMode chatMode() const;
    void rebuildHotkeyModel();
    // Writes the rows into the shown binding list. Rows without keys are kept apart from the
    // binding list (which can hold one binding without a key only) when `keepUnbound` is set,
    // else dropped.
    void commitHotkeyModel(bool keepUnbound);
    // The binding list of the rows, and the custom settings of the rows without keys.
    std::pair<THotkeyBindingList, std::vector<TQuarnHotkeyActionSetting>> bindingsOfRows() const;
    bool acceptedByFilter(const TRow& row) const;
    // A new row without keys that shows the setting and is visible in the custom hotkeys.
    TRow* makeCustomRow(const TQuarnHotkeyActionSetting& setting, const QKeySequence& keySequence);
    void setObjectPreviewOf(TRow& row) const;
    // Commits whenever the row changes.
    void watchRow(TRow* row);
    // The row index of the visible row at `visibleIndex`; -1 when there is none.
    int rowIndexOfVisibleIndex(int visibleIndex) const;
    // Opens the context menu that assigns, edits or clears the action of the row (none for a new row).
    void openActionMenu(int rowIndex);
    // The row at `rowIndex` while it is still `row`; null when the rows changed meanwhile.
    TRow* sameRowAt(int rowIndex, const QPointer<TRow>& row) const;
    void showPresetNameDialog(int purpose, const char* captionId, const char* descriptionId, const QString& text);
    // Tells the player that the entered preset name is taken.
    void showPresetNameTaken(const QString& name);
    // Replaces the setting of the row (a new row for an index outside the rows) and commits;
    // drops the setting when the row the dialog was opened for is gone.
    void assignSetting(int rowIndex, const TQuarnHotkeyActionSetting& setting);
    // Removes the row and its bindings; a static row comes back without keys.
    void clearRow(TRow* row);
    // Moves, copies or drops the kept rows without keys of a preset along with the preset.
    void renameUnboundSettings(const QString& from, const QString& to);
    void copyUnboundSettings(const QString& from, const QString& to);
    void dropUnboundSettings(const QString& preset);

    std::shared_ptr<game::TSpellInfoStorage> m_spellInfoStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_appearanceInstanceFactory;
    EHotkeyMode m_hotkeyMode = DefaultHotkeys;
    THotkeyOptions m_options;
    bool m_chatModeOn = true;
    bool m_rotateWithAlt = false;
    bool m_rotateWithShift = false;
    bool m_rotateWithCtrl = false;
    // Owned; deleted at the next rebuild and with the page.
    std::vector<TRow*> m_rows;
    // Settings of custom rows without keys per preset and chat mode; they live until the page
    // is loaded or saved.
    TUnboundSettings m_unboundSettings;
    // The row whose key is being recorded and the key sequence the recording replaces. The row
    // is watched: a rebuild while the dialog is open deletes it, and the key is then dropped.
    QPointer<TRow> m_recordingRow;
    QKeySequence m_recordingKeySequence;
    // The row an assignment dialog was opened for, watched like the recording row: a result for
    // that index is dropped when the row is no longer there.
    QPointer<TRow> m_assignedRow;
    int m_assignedRowIndex = -1;
    QString m_nameFilter;
    // 1 add, 2 copy, 3 rename; 0 none.
    int m_textDialogPurpose = 0;
    // 1 remove the current preset; 0 none (a plain notice).
    int m_messageDialogPurpose = 0;
    std::unique_ptr<gamewindow::TGenericEnterTextDialogController> m_presetNameDialog;
    std::unique_ptr<gamewindow::TMessageDialogController> m_messageDialog;
    std::unique_ptr<gamewindow::TAssignSpellActionDialogController> m_spellDialog;
    std::unique_ptr<gamewindow::TAssignObjectActionDialogController> m_objectDialog;
    std::unique_ptr<gamewindow::TAssignTextActionDialogController> m_textDialog;
    std::unique_ptr<gamewindow::TRecordKeyboardShortcutDialogController> m_recordKeyDialog;
    ::shared::TQtConnectionManager m_connections;
};

} // namespace quarn::config
