#pragma once
// The player's account-wide options: typed values by option id, the client
// window, button bar, hotkeys, chat, ignore lists, survey and pinned characters.
// Loads and saves "clientoptions.json" and announces changes per option at once
// and per consumer area once per pass of the event loop.

#include "config/ControlSchemes.h"
#include "config/EClientOption.h"
#include "config/TButtonBarOptions.h"
#include "config/TChatOptions.h"
#include "config/TClientWindowOptions.h"
#include "config/THotkeyOptions.h"
#include "config/TSurveyInvitationOptions.h"
#include "config/TWhiteBlacklistOptions.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <memory>
#include <set>
#include <unordered_map>

namespace quarn::shared {
class TQuarnFileSystemHelper;
}

namespace quarn::config {

class TClientOptions : public QObject {
    Q_OBJECT

public:
    // The version stamped on every written file; loading migrates up to the newest version.
    static constexpr int writtenVersion = 6;
    // 0 normal; 1 while the tutorial's options are in the store (saving is blocked).
    static constexpr int temporaryModeTutorial = 1;

    // The application's instance: defaults, then the player's file.
    explicit TClientOptions(std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper);
    // An instance that holds only the defaults and never touches a file.
    TClientOptions();
    ~TClientOptions() override;

    virtual void emitOptionChangedForAllOptions();

    // Typed access; an id of another type throws std::out_of_range "invalid unordered_map<K, T> key".
    virtual bool getBoolOption(EClientOption id) const;
    virtual void setBoolOption(EClientOption id, bool value);
    virtual int getIntOption(EClientOption id) const;
    virtual void setIntOption(EClientOption id, int value);
    virtual float getFloatOption(EClientOption id) const;
    virtual void setFloatOption(EClientOption id, float value);
    // A float value brought into the range the file reader accepts for the option (not-a-number gives the
    // lowest value); an importer uses it so that nothing it stores reads back differently.
    static float limitedFloatOption(EClientOption id, double value);
    virtual QString getStringOption(EClientOption id) const;
    virtual void setStringOption(EClientOption id, const QString& value);
    virtual QDateTime getDateTimeOption(EClientOption id) const;
    virtual void setDateTimeOption(EClientOption id, const QDateTime& value);

    virtual bool isRendererChangeConfirmationRequired() const;
    virtual void setRendererChangeConfirmationRequired(bool required);
    virtual int getRendererIndex() const;
    virtual void setRendererIndex(int index);
    virtual int getAntialiasingMode() const;
    virtual void setAntialiasingMode(int mode);
    virtual EControlScheme getControlScheme() const;
    virtual void setControlScheme(EControlScheme scheme);
    virtual void setDefaultControlScheme();
    virtual ELootScheme getLootScheme() const;
    virtual void setLootScheme(ELootScheme scheme);

    virtual TClientWindowOptions getClientWindowOptions() const;
    virtual void setClientWindowOptions(const TClientWindowOptions& options);
    virtual TButtonBarOptions getButtonBarOptions() const;
    virtual void setButtonBarOptions(const TButtonBarOptions& options);
    virtual void setHotkeyOptions(const THotkeyOptions& options);
    virtual THotkeyOptions getHotkeyOptions() const;
    // The action-bar mappings of the current hotkey set (empty when it does not exist).
    virtual void setCurrentHotkeySetActionBarMappings(const THotkeyActionBarMappings& mappings);
    virtual THotkeyActionBarMappings getCurrentHotkeySetActionBarMappings() const;
    virtual void setChatOptions(const TChatOptions& options);
    virtual TChatOptions getChatOptions() const;
    virtual void setWhiteBlacklistOptions(const TWhiteBlacklistOptions& options);
    virtual TWhiteBlacklistOptions getWhiteBlacklistOptions() const;
    virtual void setSurveyInvitationOptions(const TSurveyInvitationOptions& options);
    virtual TSurveyInvitationOptions getSurveyInvitationOptions() const;
    virtual void setPinnedCharacters(const std::set<QByteArray>& pinnedCharacters);
    virtual std::set<QByteArray> getPinnedCharacters() const;

    // Copies the typed values and the renderer confirmation flag; emits nothing.
    virtual void copyOptionValuesFrom(const TClientOptions& other);

    // Loads the player's file. A file that cannot be read is moved aside first, so
    // that the next save cannot overwrite it, and the failure is kept.
    virtual void loadFromJsonFile();
    // Loads the tutorial's options, keeping the player's sound options.
    virtual void loadTutorialOptions();
    virtual void readFromJson(const QJsonDocument& document);
    virtual QJsonDocument toJson() const;
    // Compact JSON, zlib-compressed, Base64.
    virtual QByteArray toCompressedBase64() const;
    // The same encoding of any options document (for exports that leave members out).
    static QByteArray compressedBase64(const QJsonDocument& document);

    virtual void writeBoolOptions(QJsonObject& options) const;
    virtual void readBoolOptions(const QJsonObject& options);
    virtual void writeIntOptions(QJsonObject& options) const;
    virtual void readIntOptions(const QJsonObject& options);
    virtual void writeFloatOptions(QJsonObject& options) const;
    virtual void readFloatOptions(const QJsonObject& options);
    virtual void writeStringOptions(QJsonObject& options) const;
    virtual void readStringOptions(const QJsonObject& options);
    virtual void readDateTimeOptions(const QJsonObject& options);
    virtual void writeDateTimeOptions(QJsonObject& options) const;

    // Completes every hotkey set with the global shortcuts it lacks; creates the
    // vocation sets when there is none.
    virtual void addMissingDefaultHotkeys();

    virtual bool hasLoadingFailed() const;
    virtual QString getLoadingErrorString() const;
    virtual bool isTemporaryModeActive() const;
    virtual void setTemporaryMode(int mode);
    virtual int getTemporaryMode() const;

    // Compares the bool, int, float and string values only.
    virtual bool hasSameOptionValues(const TClientOptions& other) const;

    virtual int getColorizeLootStyle() const;
    virtual void setColorizeLootStyle(int style);

public slots:
    // Does nothing without a file-system helper or in temporary mode.
    virtual void saveToJsonFile();
    void consolidateSignalsAndEnqueueOptionSetSignalsForEmit(quarn::config::EClientOption id);

signals:
    void clientWindowOptionsChanged();
    void buttonBarOptionsChanged();
    void hotkeyOptionsChanged();
    void chatOptionsChanged();
    void whiteBlacklistOptionsChanged();
    void surveyInvitationOptionsChanged();
    void failedToSaveClientOptions(const QString& ErrorString);
    void optionChanged(quarn::config::EClientOption OptionID);

    // One per consumer area, in the order of EClientOptionArea.
    void actionBarsOptionsChanged();
    void chatProtocolMessageHandlerOptionsChanged();
    void chatChannelControllerOptionsChanged();
    void mapWindowControllerOptionsChanged();
    void creatureHUDRenderProviderOptionsChanged();
    void creatureMarksOptionsChanged();
    void controlOrLootSchemeOptionsChanged();
    void rotateKeyOptionsChanged();
    void screenshotMangerOptionsChanged();
    void statusBarEnabledChanged();
    void statusPanelEnabledChanged();
    void gameWindowControllerOptionsChanged();
    void itemTrackingStorageOptionsChanged();
    void containerStorageControllerOptionsChanged();
    void characterSelectionControllerOptionsChanged();
    void dailyRemainingTournamentPlaytimeIndicatorControllerOptionsChanged();
    void appearanceTypeListModelOptionsChanged();
    void marketOtpionsChanged();
    void mouseCursorControllerOptionsChanged();
    void soundOptionsChanged();

private:
    void setUpAreaTimers();
    void applyDefaultValues(bool keepSoundOptions);
    void loadDocument(const QJsonDocument& document, bool keepSoundOptions);
    void keepUnreadableFileAside();

    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> m_fileSystemHelper;
    std::unordered_map<EClientOption, bool> m_boolOptions;
    std::unordered_map<EClientOption, int> m_intOptions;
    std::unordered_map<EClientOption, float> m_floatOptions;
    std::unordered_map<EClientOption, QString> m_stringOptions;
    std::unordered_map<EClientOption, QDateTime> m_dateTimeOptions;
    bool m_rendererChangeConfirmationRequired = false;
    TClientWindowOptions m_clientWindowOptions;
    TButtonBarOptions m_buttonBarOptions;
    THotkeyOptions m_hotkeyOptions;
    TChatOptions m_chatOptions;
    TWhiteBlacklistOptions m_whiteBlacklistOptions;
    TSurveyInvitationOptions m_surveyInvitationOptions;
    std::set<QByteArray> m_pinnedCharacters;
    bool m_loadingFailed = false;
    // Set when an unreadable file could not be moved aside; saving would destroy it.
    bool m_fileKeptInPlace = false;
    QString m_loadingErrorString;
    int m_temporaryMode = 0;
    std::array<QTimer, 20> m_areaTimers;
};

// The process-wide instance that holds only the defaults.
const TClientOptions& getDefaultClientOptions();

} // namespace quarn::config
