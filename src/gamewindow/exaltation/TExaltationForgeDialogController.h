/*
 * Lets QML drive the forge window: the controller owns one page controller per tab, exposes them
 * as plain QObject pointers and remembers which tab is current. Requests to show, close or switch
 * tabs come in through slots, while game actions leave through publishGameAction. The pages are
 * reached by tab through their common IDialogTabPage interface. The game session arrives
 * separately through setGameSession, so the dialog object can exist before there is a session.
 */
#pragma once
// The exaltation forge dialog: its four tabs (fusion, transfer, conversion, history), opened for use at the forge or
// read-only from anywhere, with the result dialog and the forge's error messages.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/exaltation/TExaltationResultDialogController.h"
#include "input/IGameAction.h"

#include <memory>

namespace quarn::gamewindow {

// The pages are held by unique_ptr and named by pointer or reference, so forward declarations are
// enough here and users of this header do not pull in the page headers.
class IDialogTabPage;
class TExaltationForgeConversionPageController;
class TExaltationForgeFusionPageController;
class TExaltationForgeHistoryPageController;
class TExaltationForgeTransferPageController;

class TExaltationForgeDialogController : public TDialogControllerBase {
    Q_OBJECT
public:
    // NoTabInitialState is the value m_dialogTab starts with. It differs from the four real tabs,
    // so the first switch to one of them is a change.
    enum EDialogTab { NoTabInitialState = 0, Fusion = 1, Transfer = 2, Conversion = 3, History = 4 };
    Q_ENUM(EDialogTab)

private:
    Q_PROPERTY(EDialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QObject* fusionController READ fusionController CONSTANT)
    Q_PROPERTY(QObject* transferController READ transferController CONSTANT)
    Q_PROPERTY(QObject* conversionController READ conversionController CONSTANT)
    Q_PROPERTY(QObject* historyController READ historyController CONSTANT)
    Q_PROPERTY(bool readOnlyMode READ readOnlyMode CONSTANT)
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering CONSTANT)

public:
    TExaltationForgeDialogController(
        std::shared_ptr<config::TClientOptions> options, QQmlEngine* engine, QQuickItem* parentItem);
    // Needs a definition in a place where the four page types are complete, because the unique_ptr
    // members delete the pages there.
    ~TExaltationForgeDialogController() override;

    void close() override;
    void createQmlItem() override;
    void setGameSession(std::shared_ptr<game::IGameSession> session);

    EDialogTab dialogTab() const { return m_dialogTab; }
    // Unlike dialogTab(), these four getters cannot be defined inline: converting a page pointer
    // to QObject* needs the complete page type.
    QObject* fusionController() const;
    QObject* transferController() const;
    QObject* conversionController() const;
    QObject* historyController() const;
    // Exposed as CONSTANT, so a QML binding gets no change signal for it; the mode has to be set
    // before the QML item that reads it is built.
    bool readOnlyMode() const { return m_readOnlyMode; }
    bool smoothTextureFiltering() const;

    TExaltationForgeFusionPageController& fusionPage() { return *m_fusionPage; }
    TExaltationForgeTransferPageController& transferPage() { return *m_transferPage; }
    TExaltationForgeConversionPageController& conversionPage() { return *m_conversionPage; }
    TExaltationForgeHistoryPageController& historyPage() { return *m_historyPage; }
    TExaltationResultDialogController& resultDialog() { return m_resultDialog; }
    TMessageDialogController& messageDialog() { return m_messageDialog; }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void dialogTabChanged();

public slots:
    void requestClose();
    void requestTabSwitch(quarn::gamewindow::TExaltationForgeDialogController::EDialogTab NewTab);
    void showDialog(bool ReadOnly);
    void closeDialog();
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    IDialogTabPage* pageOf(EDialogTab tab) const;
    void switchToTab(EDialogTab tab);

    std::shared_ptr<config::TClientOptions> m_options;
    EDialogTab m_dialogTab = NoTabInitialState;
    std::unique_ptr<TExaltationForgeFusionPageController> m_fusionPage;
    std::unique_ptr<TExaltationForgeTransferPageController> m_transferPage;
    std::unique_ptr<TExaltationForgeConversionPageController> m_conversionPage;
    std::unique_ptr<TExaltationForgeHistoryPageController> m_historyPage;
    bool m_readOnlyMode = true;
    TExaltationResultDialogController m_resultDialog;
    TMessageDialogController m_messageDialog;
    std::shared_ptr<game::IGameSession> m_session;
};

} // namespace quarn::gamewindow
