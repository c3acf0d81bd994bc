#pragma once
// One row of the VIP list: a VIP as shown under one of its groups. A VIP that comes online from
// offline or logout stays highlighted for a second.

#include "creatures/TVipData.h"

#include <QObject>
#include <QTimer>

namespace quarn::gamewindow {

class TVipRenderInfo : public QObject {
    Q_OBJECT

public:
    static constexpr int highlightMilliseconds = 1000;

    TVipRenderInfo(const creatures::TVipData& vipData, const QString& groupName, bool primaryRow);

    creatures::TCharacterID characterId() const { return m_characterId; }
    const QString& name() const { return m_name; }
    uint8_t iconId() const { return m_iconId; }
    creatures::EVipState state() const { return m_state; }
    bool highlighted() const { return m_highlighted; }
    const std::vector<uint8_t>& groupIds() const { return m_groupIds; }
    const QString& groupName() const { return m_groupName; }
    // The first row of its VIP; the only one shown while groups are not.
    bool primaryRow() const { return m_primaryRow; }

    // Returns whether the state changed.
    bool setState(creatures::EVipState state);

signals:
    void vipRenderInfoChanged(quarn::creatures::TCharacterID CharacterID);

public slots:
    void onHighlightedTimerTimeout();

private:
    creatures::TCharacterID m_characterId;
    QString m_name;
    uint8_t m_iconId;
    creatures::EVipState m_state;
    bool m_highlighted = false;
    std::vector<uint8_t> m_groupIds;
    QString m_groupName;
    bool m_primaryRow;
    QTimer m_highlightTimer;
};

} // namespace quarn::gamewindow
