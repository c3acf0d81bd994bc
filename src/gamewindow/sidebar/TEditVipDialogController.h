#pragma once
// Edits one VIP's icon, note, login notification and groups. The dialog sends nothing itself: the VIP
// list turns its result into an update request.

#include "creatures/TVipData.h"
#include "creatures/TVipGroupData.h"
#include "gamewindow/dialogframework/TDialogControllerBase.h"

#include <map>
#include <memory>
#include <vector>

namespace quarn::gamewindow {

class TVipGroupInfo;

class TEditVipDialogController : public TDialogControllerBase {
    Q_OBJECT

public:
    TEditVipDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent);
    ~TEditVipDialogController() override;

    void createQmlItem() override;
    // Offers every group of `groups`, ticked where the VIP is a member, ordered by name.
    virtual void showForVip(
        const creatures::TVipData& vipData, const std::map<uint8_t, creatures::TVipGroupData>& groups);

    const creatures::TVipData& vipData() const { return m_vipData; }
    const std::vector<std::unique_ptr<TVipGroupInfo>>& groupInfos() const { return m_groupInfos; }

signals:
    void vipDataUpdated(quarn::creatures::TVipData VipData);

public slots:
    void onCancelClicked();
    void onOkClicked(int VipIconId, QString Description, bool Notify);
    void onControllerFinished();

private:
    creatures::TVipData m_vipData;
    std::vector<std::unique_ptr<TVipGroupInfo>> m_groupInfos;
};

} // namespace quarn::gamewindow
