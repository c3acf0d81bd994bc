#include "gamewindow/dialogframework/TDialogControllerBase.h"

#include "gamewindow/dialogframework/TDialogStackController.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "sound/TSoundHelperService.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

namespace quarn::gamewindow {

namespace {

// Taken out of both trees at once and deleted once the running QML handlers are done.
void releaseLater(QPointer<QQuickItem>& item)
{
    if (!item)
        return;
    item->setParentItem(nullptr);
    item->setParent(nullptr);
    item->deleteLater();
    item.clear();
}

} // namespace

TDialogControllerBase::TDialogControllerBase(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_parentItem(parentItem)
{
}

TDialogControllerBase::~TDialogControllerBase()
{
    destroyQmlItem();
    // A dialog shown without items is not taken off by destroyQmlItem; the stack must not
    // keep a pointer to a destroyed dialog.
    if (isShown())
        TDialogStackController::instance()->remove(this);
}

void TDialogControllerBase::show()
{
    // An open context menu stays: the player's own picks close it before they open a dialog, and a dialog that comes
    // while he picks waits on the stack for the pick.
    if (const std::shared_ptr<TDialogStackController>& stack = TDialogStackController::instance()) {
        stack->putOnTop(this);
    } else if (m_shieldItem) {
        m_shieldItem->setVisible(true);
        if (m_item) {
            onBecameTopDialog();
            m_item->setVisible(true);
        }
    }
    qmlcomponents::getSoundHelperServiceInstance()->playSound(qmlcomponents::TSoundHelperService::OPEN_DIALOG_OR_WIDGET);
}

void TDialogControllerBase::hide()
{
    if (m_shieldItem) {
        m_shieldItem->setVisible(false);
        if (m_item)
            m_item->setVisible(false);
    }
    if (const std::shared_ptr<TDialogStackController>& stack = TDialogStackController::instance())
        stack->remove(this);
}

void TDialogControllerBase::close()
{
    destroyQmlItem();
    emit dialogClosed();
}

void TDialogControllerBase::setMouseShieldVisible(bool visible)
{
    if (!m_shieldItem || visible == m_mouseShieldVisible)
        return;
    m_shieldItem->setProperty("mouseShieldVisible", visible);
    m_mouseShieldVisible = visible;
}

bool TDialogControllerBase::isShown() const
{
    const std::shared_ptr<TDialogStackController>& stack = TDialogStackController::instance();
    if (!stack)
        return false;
    const std::vector<TDialogControllerBase*>& dialogs = stack->getDialogs();
    return std::find(dialogs.begin(), dialogs.end(), this) != dialogs.end();
}

void TDialogControllerBase::destroyQmlItem()
{
    if (!m_shieldItem)
        return;
    hide();
    releaseLater(m_item);
    releaseLater(m_shieldItem);
}

void TDialogControllerBase::onBecameTopDialog()
{
}

QQuickItem* TDialogControllerBase::getQmlItem() const
{
    return m_item;
}

QQuickItem* TDialogControllerBase::getShieldItem() const
{
    return m_shieldItem;
}

bool TDialogControllerBase::createQmlItemFromUrl(const QUrl& url)
{
    if (m_item)
        return false;
    if (!m_shieldItem) {
        m_shieldItem = qmlcomponents::createMouseShieldItem(m_engine, m_parentItem, this);
        m_shieldItem->setProperty("mouseShieldVisible", m_mouseShieldVisible);
    }
    m_item
        = qmlcomponents::createQmlComponentItem(url, m_engine, qmlcomponents::findPlaceholderItem(m_shieldItem), this);
    m_item->setProperty("controller", QVariant::fromValue<QObject*>(this));
    return true;
}

} // namespace quarn::gamewindow
