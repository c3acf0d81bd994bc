/*
 * Holds the state behind the character selection dialog and exposes it to QML through read-only
 * properties. Play data, premium status and account status come in through the setters, and QML
 * sees the characters as the QObject rows of m_characterList. User input returns through the
 * public slots, and results leave as signals, above all requestCharacterLogin. Two timers run
 * beside this, one for the automatic close and one for the server save. The signals tie the parts
 * together, because QML reads a property again only after its NOTIFY signal.
 */
#pragma once
// The character selection dialog after the web login: the account's characters with their
// worlds, the premium status and advertised premium features; confirming a row asks the login
// flow to log that character in. Closes itself after half a minute without input.

#include "authentication/TCharacterList.h"
#include "authentication/TCharacterLoginData.h"
#include "authentication/TPlaySessionData.h"
#include "authentication/TWorldList.h"
#include "game/TPremiumMessage.h"
#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "gamewindow/login/TPreventAutoCloseEventFilter.h"
#include "shared/TQtConnectionManager.h"

#include <QCollator>
#include <QList>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

namespace shared {
// Forward declarations are enough here because this header only names these classes as pointers or
// shared_ptr arguments. Code that calls into one of them has to include its full header.
class IClockService;
}

namespace quarn::config {
class TClientOptions;
}

namespace quarn::input {
class IGameAction;
}

namespace quarn::gamewindow {

class TCharacterInformationModelData;

// Several properties share a signal, so one emit refreshes them together. characterListChanged
// also covers lastSelectedIndex, since a new order can move the same character to another row.
// accountPremiumStatusChanged covers the status text, the premium flag and the button.
// clientSettingSmoothFiltering is CONSTANT, so bindings do not follow a later change of it.
class TCharacterSelectionController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString accountPremiumStatus READ getAccountPremiumStatus NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(QList<QObject*> characterList READ getCharacterList NOTIFY characterListChanged)
    Q_PROPERTY(int lastSelectedIndex READ getLastSelectedIndex NOTIFY characterListChanged)
    Q_PROPERTY(uint sortColumn READ getSortColumn NOTIFY sortingChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ getSortOrder NOTIFY sortingChanged)
    Q_PROPERTY(bool showGetPremiumButton READ getShowGetPremiumButton NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(bool isPremium READ getIsPremium NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(QList<QObject*> premiumFeaturesModel READ getPremiumFeaturesModel NOTIFY premiumFeaturesChanged)
    Q_PROPERTY(bool showHiddenCharacters READ getShowHiddenCharacters NOTIFY showHiddenCharactersChanged)
    Q_PROPERTY(bool showOutfits READ getShowOutfits NOTIFY showOutfitsChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ getClientSettingSmoothFiltering CONSTANT)

public:
    // `clientOptions` may be empty; `clock` gives the time the daily server save is checked against.
    TCharacterSelectionController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent,
        std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<::shared::IClockService> clock);
    ~TCharacterSelectionController() override;

    void createQmlItem() override;

    virtual void showDialog();
    virtual void closeDialog();
    virtual QString getAccountPremiumStatus() const;
    // Copies the list but not the rows: the pointers are shared with m_characterList. Deleting a
    // row while QML still uses an older copy would leave that copy with a dangling pointer.
    virtual QList<QObject*> getCharacterList() const { return m_characterList; }
    // The class has no field of its own for the sort column, sort order, hidden characters or
    // outfits. A change to one of them reaches QML only if its signal is emitted.
    virtual uint getSortColumn() const;
    virtual Qt::SortOrder getSortOrder() const;
    virtual bool getShowGetPremiumButton() const;
    // Statuses 1 and 2 both count as premium, and the day count plays no part: m_premiumStatus 2
    // with m_premiumDays 0 still gives true.
    virtual bool getIsPremium() const { return m_premiumStatus != 0; }
    virtual QList<QObject*> getPremiumFeaturesModel() const { return m_premiumFeatures; }
    virtual bool getShowHiddenCharacters() const;
    virtual bool getShowOutfits() const;
    virtual bool getClientSettingSmoothFiltering() const;
    virtual void setLastSelectedCharacterName(const QString& name);
    // Confirms the row of `name` (row 0 when no row has it) without showing the dialog.
    virtual void selectAndConfirmCharacter(const QString& name);
    virtual int getLastSelectedIndex() const;
    virtual void clearTutorialFlag(const QString& name);
    // `status`: 0 free account, 1 premium, 2 premium without an end date.
    virtual void setAccountPremiumStatus(int status, uint16_t days);
    virtual void setPlayData(const authentication::TCharacterList& characters,
        const authentication::TWorldList& worlds, const authentication::TPlaySessionData& session);
    // 0 normal, 1 frozen, 2 suspended.
    virtual void setAccountStatus(int status);

    // Refers to the member itself, so the contents can change with a later selection and the
    // reference ends with the controller. Copy the vector to keep it longer.
    const std::vector<authentication::TCharacterLoginData>& getSelectedCharacterLogins() const
    {
        return m_selectedCharacterLogins;
    }

signals:
    // The parameter type is written with its full namespace because string-based connections and
    // queued delivery match types by their written name.
    void requestCharacterLogin(quarn::authentication::TCharacterLoginData CharacterLoginData);
    void accountPremiumStatusChanged();
    void characterListChanged();
    void sortingChanged();
    void selectedCharactersChanged();
    void premiumFeaturesChanged();
    void showHiddenCharactersChanged();
    void showOutfitsChanged();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    // QML calls public slots by name at run time. Renaming one or changing its parameters still
    // compiles here but breaks the QML that uses it.
    void onCancelClicked();
    void onCharacterSelectionConfirmed(QList<int> rows);
    void onGetPremiumClicked();
    void onMorePremiumFeaturesClicked();
    virtual void onControllerFinished();
    void setShowHiddenCharacters(bool show);
    void setShowOutfits(bool show);
    void onOptionsChanged();
    void setSortOrder(uint column, Qt::SortOrder order);
    void onPinnedChanged(QString characterName, bool pinned);
    int getCharacterIndexForSearchString(QString text);

private slots:
    void onAutocloseTimer();
    void onPreventAutoclose();
    void checkServerSave();

private:
    void rebuildCharacterList();
    void sortCharacterList();
    bool compareCharacterEntries(
        const TCharacterInformationModelData* left, const TCharacterInformationModelData* right, uint column) const;
    void buildPremiumFeatures();
    QString formatWorldText(const authentication::TPlayDataWorld& world, bool participant) const;
    QString formatWorldRulesText(const authentication::TPlayDataWorld& world, bool participant) const;
    // Whether the world's rules, level and vocation are shown: no tournament world, or a
    // running tournament the character takes part in.
    bool showsCharacterDetails(const authentication::TPlayDataWorld& world, bool participant) const;
    int findCharacterRecordIndex(const QString& name) const;
    bool isPinnedName(const QString& name) const;

    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<::shared::IClockService> m_clock;
    uint16_t m_premiumDays = 0;
    int32_t m_premiumStatus = 0;
    int32_t m_accountStatus = 0;
    int32_t m_ticketPurchaseState = 0;
    int32_t m_tournamentCyclePhase = -1;
    // Has no initialiser, unlike the plain values above, so every constructor must set it before
    // anything reads it.
    TPreventAutoCloseEventFilter* m_autoCloseFilter;
    // Keyed by feature, so there is at most one message per feature and iteration follows the
    // enum's order.
    std::map<game::EPremiumFeature, std::shared_ptr<game::TPremiumMessage>> m_premiumMessages;
    authentication::TCharacterList m_characters;
    // The selection is remembered by name, not by row, because a row number loses its meaning once
    // the list is sorted or filtered differently.
    QString m_lastSelectedCharacterName;
    authentication::TWorldList m_worlds;
    QList<QObject*> m_characterList;
    QList<QObject*> m_premiumFeatures;
    // Compares text by the rules of a locale. Plain QString comparison goes by character code and
    // would put "Zed" before "adam".
    QCollator m_collator;
    // Held by value, so the timer stops with the controller and cannot fire after it is gone.
    QTimer m_autoCloseTimer;
    std::vector<authentication::TCharacterLoginData> m_selectedCharacterLogins;
    ::shared::TQtConnectionManager m_connections;
    QTimer m_serverSaveTimer;
    int64_t m_lastServerSaveCheck = 0;
};

} // namespace quarn::gamewindow
