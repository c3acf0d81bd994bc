/*
 * Edits one VIP entry in a dialog and reports the outcome by signal. showForVip keeps a copy of
 * the entry, fills a QML item from it and builds one TVipGroupInfo per group, whose selected state
 * the dialog's choices are read from. onOkClicked compares the result with the copy and emits
 * vipDataUpdated only for a real change; otherwise, and on cancel, abort is emitted.
 */
#include "gamewindow/sidebar/TEditVipDialogController.h"

#include "gamewindow/sidebar/TVipGroupInfo.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <set>

namespace quarn::gamewindow {

namespace {
const QUrl editVipDialogUrl(QStringLiteral("qrc:/qml/EditVipDialog.qml"));
}

TEditVipDialogController::TEditVipDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
}

TEditVipDialogController::~TEditVipDialogController()
{
    // The item reads the group infos; it goes first.
    destroyQmlItem();
}

void TEditVipDialogController::createQmlItem()
{
    createQmlItemFromUrl(editVipDialogUrl);
}

void TEditVipDialogController::showForVip(
    const creatures::TVipData& vipData, const std::map<uint8_t, creatures::TVipGroupData>& groups)
{
    createQmlItem();
    // The baseline that onOkClicked compares and builds on.
    m_vipData = vipData;
    QQuickItem* item = getQmlItem();
    item->setProperty("vipName", vipData.name);
    item->setProperty("vipIconID", static_cast<int>(vipData.icon));
    item->setProperty("vipDescription", vipData.description);
    item->setProperty("vipNotify", vipData.notifyLogin);

    std::vector<std::unique_ptr<TVipGroupInfo>> infos;
    for (const auto& [id, group] : groups) {
        const bool member = std::find(vipData.groupIds.begin(), vipData.groupIds.end(), id) != vipData.groupIds.end();
        infos.push_back(std::make_unique<TVipGroupInfo>(id, group.name, member));
    }
    // Ignores case. Being stable, it leaves equal names in the map's id order: b (1), A (2), B (3)
    // becomes A, b, B.
    std::stable_sort(infos.begin(), infos.end(),
        [](const auto& a, const auto& b) { return a->groupName().toUpper() < b->groupName().toUpper(); });
    QList<QObject*> listed;
    for (const auto& info : infos)
        listed.append(info.get());
    item->setProperty("vipGroupInfos", QVariant::fromValue(listed));
    // An item still on its way out may read the old list: it goes on a later turn of the event loop too.
    for (auto& old : m_groupInfos)
        old.release()->deleteLater();
    m_groupInfos = std::move(infos);
    show();
}

void TEditVipDialogController::onCancelClicked()
{
    close();
    emit abort();
}

void TEditVipDialogController::onOkClicked(int VipIconId, QString Description, bool Notify)
{
    // Closing first is fine for the loop below: finishing destroys the QML item but leaves
    // m_groupInfos alone.
    close();
    std::vector<uint8_t> groupIds;
    for (const auto& info : m_groupInfos)
        if (info->selected())
            groupIds.push_back(info->groupID());
    // Keeps the low byte, so 259 would become 3.
    const auto icon = static_cast<uint8_t>(VipIconId & 0xFF);
    // The stored order of a VIP's groups is the server's, not the dialog's: only membership counts.
    const bool sameGroups = std::set<uint8_t>(groupIds.begin(), groupIds.end())
        == std::set<uint8_t>(m_vipData.groupIds.begin(), m_vipData.groupIds.end());
    if (icon == m_vipData.icon && Description == m_vipData.description && Notify == m_vipData.notifyLogin
        && sameGroups) {
        emit abort();
        return;
    }
    // Starting from the copy preserves the fields the dialog does not edit.
    creatures::TVipData edited = m_vipData;
    edited.icon = icon;
    edited.description = Description;
    edited.notifyLogin = Notify;
    edited.groupIds = groupIds;
    emit vipDataUpdated(edited);
}

void TEditVipDialogController::onControllerFinished()
{
    destroyQmlItem();
}

} // namespace quarn::gamewindow
