#pragma once
// The rows of the VIP list: one per VIP and group it belongs to (one for a VIP without groups),
// rebuilt from the session's VIP storage whenever a VIP or the groups change.

#include "creatures/TVipData.h"
#include "shared/TQtConnectionManager.h"

#include <QAbstractListModel>

#include <map>
#include <memory>
#include <vector>

namespace quarn::creatures {
class TVipStorage;
}

namespace quarn::gamewindow {

class TVipRenderInfo;

class TVipWidgetDataModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum ERole {
        VIP_NAME = 257,
        VIP_STATE = 258,
        VIP_HIGHLIGHTED = 259,
        VIP_ICON_ID = 260,
        GROUP_NAME = 261,
        PRIMARY_ROW = 262,
    };

    TVipWidgetDataModel();
    ~TVipWidgetDataModel() override;

    // Empty allowed: the list is then empty.
    void setVipStorage(std::shared_ptr<creatures::TVipStorage> vipStorage);
    // Null for an index outside the rows.
    const TVipRenderInfo* row(int index) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void onVipDataChangedOrAdded(quarn::creatures::TVipData VipData);
    void onVipGroupDataChanged();
    void onVipStateChanged(quarn::creatures::TCharacterID CharacterID, quarn::creatures::EVipState State);
    void onVipRemoved(quarn::creatures::TCharacterID CharacterID);
    void onVipRenderInfoChanged(quarn::creatures::TCharacterID CharacterID);

private:
    void rebuild();

    std::shared_ptr<creatures::TVipStorage> m_vipStorage;
    std::vector<std::shared_ptr<TVipRenderInfo>> m_rows;
    std::map<uint8_t, QString> m_groupNames;
    ::shared::TQtConnectionManager m_connections;
};

} // namespace quarn::gamewindow
