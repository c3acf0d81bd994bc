#pragma once
// The player's VIP list for one game session: the watched characters by id and the VIP groups,
// as the server's buddy messages fill them; announces every change and a VIP's login.

#include "creatures/TVipData.h"
#include "creatures/TVipGroupData.h"
#include "input/IGameAction.h"

#include <QObject>

#include <map>
#include <memory>
#include <vector>

namespace quarn::creatures {

class TVipStorage : public QObject {
    Q_OBJECT

public:
    TVipStorage();

    virtual int getVipCount() const;
    // The first VIP in id order with exactly that name, else the empty record.
    virtual TVipData getVipByName(const QString& name) const;
    virtual TVipData getVip(uint32_t id) const;
    virtual std::vector<TVipData> getAllVips() const;
    // An icon above the highest known one is kept as 0.
    virtual void addOrUpdateVip(uint32_t id, const QString& name, const QString& description, uint8_t icon,
        bool notifyLogin, EVipState state, const std::vector<uint8_t>& groupIds);
    virtual void setVipData(const TVipData& vipData);
    // Nothing happens for an unknown id.
    virtual void setVipState(uint32_t id, EVipState state);
    virtual void removeVip(uint32_t id);
    // A later group with an id already given replaces the earlier one.
    virtual void setGroups(const std::vector<TVipGroupData>& groups, int32_t value);
    virtual std::vector<TVipGroupData> getGroups() const;
    virtual std::map<uint8_t, TVipGroupData> getGroupMap() const;
    // The first group in id order with exactly that name, else the null group.
    virtual TVipGroupData findGroupByName(const QString& name) const;
    virtual int32_t getGroupDataValue() const;

signals:
    void vipDataChangedOrAdded(quarn::creatures::TVipData NewVipData);
    void vipStateChanged(quarn::creatures::TCharacterID CharacterID, quarn::creatures::EVipState State);
    void vipDataRemoved(quarn::creatures::TCharacterID CharacterID);
    void vipGroupDataChanged();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void loginOrLogoutStateUpdate(quarn::creatures::EVipState State);

private:
    std::map<TCharacterID, TVipData> m_vips;
    std::map<uint8_t, TVipGroupData> m_groups;
    int32_t m_groupDataValue = 0;
};

} // namespace quarn::creatures
