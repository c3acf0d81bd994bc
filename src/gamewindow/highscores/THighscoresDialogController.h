#pragma once
// The highscores dialog: one page of a ranking list with the filters of world, vocation, category and world PvP
// types, paging and a jump to the own character's page. It reads the session's highscores storage and asks
// for lists through the session's highscores handler.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "highscores/TWorldTypeModel.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace quarn::game {
class IGameSession;
}

namespace quarn::highscores {
class THighscoresData;
}

namespace quarn::gamewindow {

class THighscoresDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool showLoadingComponent READ showLoadingComponent NOTIFY showLoadingComponentChanged)
    Q_PROPERTY(bool dataAvailable READ dataAvailable NOTIFY dataAvailableChanged)
    Q_PROPERTY(QStringList availableWorlds READ availableWorlds NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedWorld READ indexOfSelectedWorld WRITE setIndexOfSelectedWorld NOTIFY
            indexOfSelectedWorldChanged)
    Q_PROPERTY(QStringList availableVocations READ availableVocations NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedVocation READ indexOfSelectedVocation WRITE setIndexOfSelectedVocation NOTIFY
            indexOfSelectedVocationChanged)
    Q_PROPERTY(QStringList availableCategories READ availableCategories NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedCategory READ indexOfSelectedCategory WRITE setIndexOfSelectedCategory NOTIFY
            indexOfSelectedCategoryChanged)
    Q_PROPERTY(int selectedPage READ selectedPage NOTIFY dataChanged)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY dataChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY dataChanged)
    Q_PROPERTY(QObject* highscoreData READ highscoreData NOTIFY dataChanged)
    Q_PROPERTY(QObject* worldTypeModel READ worldTypeModel CONSTANT)
    Q_PROPERTY(bool showLoyaltyTitle READ showLoyaltyTitle NOTIFY dataChanged)
    Q_PROPERTY(EValueType valueType READ valueType NOTIFY dataChanged)
    Q_PROPERTY(QString dataActualisationText READ dataActualisationText NOTIFY dataChanged)

public:
    enum EValueType { Skill = 0, Points = 1, Score = 2 };
    Q_ENUM(EValueType)

    THighscoresDialogController(
        QQmlEngine* engine, QQuickItem* parentItem, std::shared_ptr<::shared::IClockService> clock);
    ~THighscoresDialogController() override;

    // Clears the selection, goes back to loading and drops the page.
    void close() override;
    void createQmlItem() override;
    void setGameSession(std::shared_ptr<game::IGameSession> session);

    bool showLoadingComponent() const { return m_showLoadingComponent; }
    bool dataAvailable() const { return m_dataAvailable; }
    // "All worlds" first, then the offered world names; empty without a session.
    QStringList availableWorlds() const;
    QStringList availableVocations() const;
    QStringList availableCategories() const;
    int indexOfSelectedWorld() const { return m_indexOfSelectedWorld; }
    int indexOfSelectedVocation() const { return m_indexOfSelectedVocation; }
    int indexOfSelectedCategory() const { return m_indexOfSelectedCategory; }
    // Each stores the index and announces a change; nothing is sent until a request.
    void setIndexOfSelectedWorld(int index);
    void setIndexOfSelectedVocation(int index);
    void setIndexOfSelectedCategory(int index);
    int selectedPage() const;
    int totalPages() const;
    int selectedIndex() const;
    QObject* highscoreData() const;
    QObject* worldTypeModel() { return &m_worldTypeModel; }
    bool showLoyaltyTitle() const;
    EValueType valueType() const;
    // How long ago the server computed the list; a list stamped in the future counts as just computed.
    QString dataActualisationText() const;
    const std::vector<int32_t>& selectedWorldTypes() const { return m_selectedWorldTypes; }

signals:
    void showLoadingComponentChanged();
    void dataAvailableChanged();
    void dataChanged();
    void indexOfSelectedWorldChanged();
    void indexOfSelectedVocationChanged();
    void indexOfSelectedCategoryChanged();

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void showDialog();
    void closeDialog();
    void requestClose();
    void onClickedFirstPage();
    void onClickedPreviousPage();
    void onClickedNextPage();
    void onClickedLastPage();
    void onClickedShowMyPlaceButton();
    void applyFilters();
    // Values outside the five world PvP types are ignored.
    void toggleSelectedWorldType(int RawWorldType);
    void onHighscoresUpdated();
    void onHighscoresError();

private:
    // Goes to loading and, with a session, asks for the list with the selected world, vocation and category.
    void requestList(int32_t type, uint32_t page, const std::vector<int32_t>& worldTypes);
    void setShowLoadingComponent(bool show);
    void setDataAvailable(bool available);
    void setIndex(int& index, int value, void (THighscoresDialogController::*changed)());
    void rebuildWorldTypeModel();

    std::shared_ptr<::shared::IClockService> m_clock;
    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_connections;
    std::unique_ptr<highscores::THighscoresData> m_data;
    highscores::TWorldTypeModel m_worldTypeModel;
    bool m_showLoadingComponent = true;
    bool m_dataAvailable = true;
    int m_indexOfSelectedWorld = -1;
    int m_indexOfSelectedVocation = -1;
    int m_indexOfSelectedCategory = -1;
    std::vector<int32_t> m_selectedWorldTypes;
};

} // namespace quarn::gamewindow
