/*
 * Exposes one memorial message to QML as read-only properties, all served from a single stored
 * data object. Connected to a session, the controller replaces that object on a request and then
 * builds the dialog anew; that order matters because the properties announce no changes.
 */
#pragma once
// The outfit memorial: what the golden and the token outfit cost in their three stages and which
// characters own each stage, as the server last sent it.

#include "game/TOutfitMemorialData.h"
#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace quarn::game {
// A declaration is enough, since a shared_ptr can be held here without the full type.
class IGameSession;
}

namespace quarn::gamewindow {

// The properties are CONSTANT, which holds only as long as the data stays the same while an item
// is alive. Code that updates m_data under an open dialog would leave old costs and names on
// screen.
class TOutfitMemorialDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(int baseGoldenOutfitCost READ baseGoldenOutfitCost CONSTANT)
    Q_PROPERTY(int oneAddonGoldenOutfitCost READ oneAddonGoldenOutfitCost CONSTANT)
    Q_PROPERTY(int fullGoldenOutfitCost READ fullGoldenOutfitCost CONSTANT)
    Q_PROPERTY(QStringList baseGoldenOutfitOwners READ baseGoldenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList oneAddonGoldenOutfitOwners READ oneAddonGoldenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList fullGoldenOutfitOwners READ fullGoldenOutfitOwners CONSTANT)
    Q_PROPERTY(int baseTokenOutfitSilverToken READ baseTokenOutfitSilverToken CONSTANT)
    Q_PROPERTY(int baseTokenOutfitGoldToken READ baseTokenOutfitGoldToken CONSTANT)
    Q_PROPERTY(int oneAddonTokenOutfitSilverToken READ oneAddonTokenOutfitSilverToken CONSTANT)
    Q_PROPERTY(int oneAddonTokenOutfitGoldToken READ oneAddonTokenOutfitGoldToken CONSTANT)
    Q_PROPERTY(int fullTokenOutfitSilverToken READ fullTokenOutfitSilverToken CONSTANT)
    Q_PROPERTY(int fullTokenOutfitGoldToken READ fullTokenOutfitGoldToken CONSTANT)
    Q_PROPERTY(QStringList baseTokenOutfitOwners READ baseTokenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList oneAddonTokenOutfitOwners READ oneAddonTokenOutfitOwners CONSTANT)
    Q_PROPERTY(QStringList fullTokenOutfitOwners READ fullTokenOutfitOwners CONSTANT)

public:
    TOutfitMemorialDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent = nullptr);
    ~TOutfitMemorialDialogController() override;

    // Builds the item only; the data must already be in place, as showOutfitMemorialDialog sees
    // to.
    void createQmlItem() override;
    // Closes the dialog and listens to the memorial messages of `session`, if any.
    void setGameSession(std::shared_ptr<game::IGameSession> session);

    // Before the first message the getters return whatever a default-constructed data object
    // holds.
    int baseGoldenOutfitCost() const { return m_data.baseGoldenOutfitCost; }
    int oneAddonGoldenOutfitCost() const { return m_data.oneAddonGoldenOutfitCost; }
    int fullGoldenOutfitCost() const { return m_data.fullGoldenOutfitCost; }
    // Returned by value, which is cheap: QStringList shares its contents until one copy is
    // changed.
    QStringList baseGoldenOutfitOwners() const { return m_data.baseGoldenOutfitOwners; }
    QStringList oneAddonGoldenOutfitOwners() const { return m_data.oneAddonGoldenOutfitOwners; }
    QStringList fullGoldenOutfitOwners() const { return m_data.fullGoldenOutfitOwners; }
    // Each stage of the token outfit has two prices, one in silver and one in gold tokens, where
    // the golden outfit has one.
    int baseTokenOutfitSilverToken() const { return m_data.baseTokenOutfitSilverToken; }
    int baseTokenOutfitGoldToken() const { return m_data.baseTokenOutfitGoldToken; }
    int oneAddonTokenOutfitSilverToken() const { return m_data.oneAddonTokenOutfitSilverToken; }
    int oneAddonTokenOutfitGoldToken() const { return m_data.oneAddonTokenOutfitGoldToken; }
    int fullTokenOutfitSilverToken() const { return m_data.fullTokenOutfitSilverToken; }
    int fullTokenOutfitGoldToken() const { return m_data.fullTokenOutfitGoldToken; }
    QStringList baseTokenOutfitOwners() const { return m_data.baseTokenOutfitOwners; }
    QStringList oneAddonTokenOutfitOwners() const { return m_data.oneAddonTokenOutfitOwners; }
    QStringList fullTokenOutfitOwners() const { return m_data.fullTokenOutfitOwners; }

    // Lets QML close the dialog; the stored data stays until the next message replaces it.
    Q_INVOKABLE void requestClose();

public slots:
    // Shows a fresh copy of the data; an open memorial closes first.
    void showOutfitMemorialDialog(quarn::game::TOutfitMemorialData OutfitMemorialData);

private:
    ::shared::TQtConnectionManager m_sessionConnections;
    // Keeps the session object alive while this controller listens to it; null when there is none.
    std::shared_ptr<game::IGameSession> m_session;
    game::TOutfitMemorialData m_data;
};

} // namespace quarn::gamewindow
