#pragma once
// The forge's history tab: one server page of the player's forge history, newest first, and the paging requests.

#include "exaltation/TExaltationStorage.h"
#include "gamewindow/dialogframework/IDialogTabPage.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"
#include "shared/TSimpleVectorAbstractListModel.h"

#include <QVariant>

namespace quarn::gamewindow {

class TExaltationForgeHistoryPageController : public IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(QVariant exaltationHistoryModel READ exaltationHistoryModel CONSTANT)
    Q_PROPERTY(quint16 currentPageId READ currentPageId NOTIFY historyChanged)
    Q_PROPERTY(quint16 numberOfPages READ numberOfPages NOTIFY historyChanged)

public:
    // The history table: date with seconds, the action (coloured when highlighted) and the server's description,
    // escaped for the rich-text cell.
    class THistoryModel
        : public ::shared::TSimpleVectorAbstractListModel<exaltation::TExaltationStorage::THistoryEntry> {
    public:
        using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;
        QHash<int, QByteArray> roleNames() const override;

    protected:
        QVariant dataForElement(const exaltation::TExaltationStorage::THistoryEntry& entry, int role) const override;
    };

    TExaltationForgeHistoryPageController();
    ~TExaltationForgeHistoryPageController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session) override;

    QVariant exaltationHistoryModel() const;
    quint16 currentPageId() const;
    quint16 numberOfPages() const;
    THistoryModel& historyModel() { return m_model; }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void historyChanged();

public slots:
    void requestPreviousPage();
    void requestNextPage();
    void onHistoryChanged();
    void showDialogTab() override;
    void hideDialogTab() override;

private:
    THistoryModel m_model;
    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<exaltation::TExaltationStorage> m_storage;
};

} // namespace quarn::gamewindow
