#pragma once
// The dialog in which the player picks the region, vocation and starting location of a tournament ticket: when
// buying a regular ticket, redeeming a voucher, changing a bought ticket, or buying a restricted-store ticket
// through the store. It opens on the information page's request or on the store's, and its answer leaves as a
// ticket action or as a store purchase.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "input/IGameAction.h"
#include "qmlcomponents/TQuarnEnumsQmlType.h"
#include "shared/TQtConnectionManager.h"
#include "store/StoreRecords.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

class TTournamentTicketConfigurationDialogController : public TDialogControllerBase {
    Q_OBJECT

public:
    using ETournamentServerType = qmlcomponents::TQuarnEnumsQmlType::ETournamentServerType;
    using ETournamentTicketConfigurationState = qmlcomponents::TQuarnEnumsQmlType::ETournamentTicketConfigurationState;

private:
    // Filled before the item is made; the item is made anew on every opening, so no notification is needed.
    Q_PROPERTY(quarn::qmlcomponents::TQuarnEnumsQmlType::ETournamentServerType serverTournamentType READ
            serverTournamentType CONSTANT)
    Q_PROPERTY(quarn::qmlcomponents::TQuarnEnumsQmlType::ETournamentTicketConfigurationState configurationType READ
            configurationType CONSTANT)
    Q_PROPERTY(QString characterName READ characterName CONSTANT)
    Q_PROPERTY(QStringList regions READ regions CONSTANT)
    Q_PROPERTY(uint initialRegionId READ initialRegionId CONSTANT)
    Q_PROPERTY(QStringList vocations READ vocations CONSTANT)
    Q_PROPERTY(uint initialVocationId READ initialVocationId CONSTANT)
    Q_PROPERTY(QStringList startingLocations READ startingLocations CONSTANT)
    Q_PROPERTY(uint initialStartingLocationId READ initialStartingLocationId CONSTANT)
    Q_PROPERTY(bool isLateRegistrationTicket READ isLateRegistrationTicket CONSTANT)

public:
    TTournamentTicketConfigurationDialogController(QQmlEngine* engine, QQuickItem* parentItem);
    ~TTournamentTicketConfigurationDialogController() override;

    // Removes the item, announces the closing and forgets every choice offered.
    void close() override;
    void createQmlItem() override;
    // Closes the dialog; with a session the store's restricted-ticket offers open it.
    void setGameSession(std::shared_ptr<game::IGameSession> session);

    ETournamentServerType serverTournamentType() const { return m_serverTournamentType; }
    ETournamentTicketConfigurationState configurationType() const { return m_configurationType; }
    QString characterName() const { return m_characterName; }
    QStringList regions() const { return m_regions; }
    uint initialRegionId() const { return m_initialRegionId; }
    QStringList vocations() const { return m_vocations; }
    uint initialVocationId() const { return m_initialVocationId; }
    QStringList startingLocations() const { return m_startingLocations; }
    uint initialStartingLocationId() const { return m_initialStartingLocationId; }
    bool isLateRegistrationTicket() const { return m_isLateRegistrationTicket; }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    // VocationNameIndex counts in `vocations`; an index outside it sends nothing and only closes the dialog.
    void acceptConfigClicked(const QString& RegionName, int VocationNameIndex, const QString& StartingLocationName);
    void onRequestRestrictedTournamentTicketConfigurationDialog(quarn::store::TOfferID OfferID,
        QString CharacterName, quarn::store::TTournamentInfoTicketConfigurationData TicketConfig,
        bool IsLateRegistration);

private:
    void openForServerType(int32_t serverType, bool configure);
    void reset();
    // The vocation choices and the starting locations of `configuration`.
    void fillChoices(const store::TTournamentInfoTicketConfigurationData& configuration);

    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_sessionConnections;
    ETournamentServerType m_serverTournamentType = ETournamentServerType::TournamentServerTypeUnknown;
    ETournamentTicketConfigurationState m_configurationType = ETournamentTicketConfigurationState::Reconfigure;
    QString m_characterName;
    QStringList m_regions;
    uint m_initialRegionId = 0;
    QStringList m_vocations;
    uint m_initialVocationId = 0;
    QStringList m_startingLocations;
    uint m_initialStartingLocationId = 0;
    bool m_isLateRegistrationTicket = false;
    store::TOfferID m_offerID = 0;
    // The translated vocation names with their values, in the order of `vocations`.
    std::vector<std::pair<QString, uint8_t>> m_vocationChoices;
};

} // namespace quarn::gamewindow
