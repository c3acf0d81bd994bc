#pragma once
// The settings of the player's own team while the assemble page edits them: the fields as QML shows them, their
// checks before a team is listed, and the way to and from the stored settings.

#include "teamfinder/TTeamParameters.h"
#include "teamfinder/TTeamStartTimeManager.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::teamfinder {

class TTeamSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString minLevel READ getMinLevel WRITE setMinLevel NOTIFY changed)
    Q_PROPERTY(QString maxLevel READ getMaxLevel WRITE setMaxLevel NOTIFY changed)
    Q_PROPERTY(QString teamSize READ getTeamSize WRITE setTeamSize NOTIFY changed)
    Q_PROPERTY(QString freeSlots READ getFreeSlots WRITE setFreeSlots NOTIFY changed)
    Q_PROPERTY(bool druidNeeded READ isDruidNeeded WRITE setDruidNeeded NOTIFY changed)
    Q_PROPERTY(bool knightNeeded READ isKnightNeeded WRITE setKnightNeeded NOTIFY changed)
    Q_PROPERTY(bool paladinNeeded READ isPaladinNeeded WRITE setPaladinNeeded NOTIFY changed)
    Q_PROPERTY(bool sorcererNeeded READ isSorcererNeeded WRITE setSorcererNeeded NOTIFY changed)
    Q_PROPERTY(bool includeParty READ isIncludeParty WRITE setIncludeParty NOTIFY changed)
    Q_PROPERTY(quarn::teamfinder::TTeamStartTimeManager* startTimeManager READ getStartTimeManager CONSTANT)

public:
    explicit TTeamSettings(std::shared_ptr<::shared::IClockService> pClockService, QObject* parent = nullptr);
    ~TTeamSettings() override;

    // The translated texts of every failed check, in a fixed order; empty when the team may be listed.
    QStringList validate(uint32_t acceptedCount) const;
    // Takes every field of the stored settings but the activity, which the page does not edit here.
    void setFromParameters(const TTeamParameters& parameters);
    // Writes every field but the activity.
    void fillParameters(TTeamParameters& parameters) const;

    QString getMinLevel() const;
    void setMinLevel(const QString& text);
    QString getMaxLevel() const;
    void setMaxLevel(const QString& text);
    // Empty while not set.
    QString getTeamSize() const;
    void setTeamSize(const QString& text);
    QString getFreeSlots() const;
    void setFreeSlots(const QString& text);
    bool isDruidNeeded() const { return m_druidNeeded; }
    void setDruidNeeded(bool needed);
    bool isKnightNeeded() const { return m_knightNeeded; }
    void setKnightNeeded(bool needed);
    bool isPaladinNeeded() const { return m_paladinNeeded; }
    void setPaladinNeeded(bool needed);
    bool isSorcererNeeded() const { return m_sorcererNeeded; }
    void setSorcererNeeded(bool needed);
    bool isIncludeParty() const { return m_includeParty; }
    void setIncludeParty(bool include);
    TTeamStartTimeManager* getStartTimeManager() { return &m_startTimeManager; }
    const TTeamStartTimeManager& startTimeManager() const { return m_startTimeManager; }

signals:
    void changed();

private:
    template <class T> void setField(T& field, T value);
    void setSlotCount(uint32_t& field, const QString& text);

    uint32_t m_minLevel = 0;
    uint32_t m_maxLevel = 0;
    bool m_druidNeeded = true;
    bool m_knightNeeded = true;
    bool m_paladinNeeded = true;
    bool m_sorcererNeeded = true;
    uint32_t m_teamSize = TTeamParameters::unspecified;
    uint32_t m_freeSlots = TTeamParameters::unspecified;
    bool m_includeParty = true;
    TTeamStartTimeManager m_startTimeManager;
};

} // namespace quarn::teamfinder
