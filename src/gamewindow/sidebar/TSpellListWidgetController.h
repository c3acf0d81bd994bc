#pragma once
// The spell list widget: the game's spells with their words, costs and requirements, greyed out
// where the character cannot cast them, narrowed through its context menu. The filter switches
// are kept in the character's sidebar options and saved whenever they change.

#include "gamewindow/records/TSpellListDataModelSortFilterProxy.h"
#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <QUrl>
#include <QVariant>

namespace quarn::gamewindow {

class TSpellListWidgetController : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QVariant spellListModel READ spellListModel CONSTANT)

public:
    static const QUrl defaultQmlFile;

    // The storage is not owned and must outlive the widget.
    TSpellListWidgetController(const game::TSpellInfoStorage* spells, QQuickItem* gameWindowQuickItem,
        QQmlEngine* engine, const QUrl& qmlFile = defaultQmlFile);

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    QVariant spellListModel();
    TSpellListDataModelSortFilterProxy& proxy() { return m_proxy; }

public slots:
    // Shows the filter switches at the mouse cursor; the configure button and a right click call it.
    void onShowContextMenu();
    void saveWidgetOptions() override;

private slots:
    void onWidgetOptionsChanged() override;

private:
    ::shared::TQtConnectionManager m_connections;
    TSpellListDataModelSortFilterProxy m_proxy;
};

} // namespace quarn::gamewindow
