#pragma once
// The detail panel of one skill-wheel quarter (the selected or the hovered one): its points towards the next stage
// and the texts of its large perk. The dialog refills it as a whole; QML may write single values.

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

struct TLargePerkInformationValues {
    int currentSkillPoints = 0;
    int nextSkillPointThreshold = 0;
    int currentLevel = 0;
    QString currentLevelName;
    QString perkName;
    QString shortInformation;
    QString detailedInformation;
    QString largePerkHover;
};

class TLargePerkInformation : public QObject {
    Q_OBJECT
    Q_PROPERTY(int currentSkillPoints MEMBER m_currentSkillPoints NOTIFY changed)
    Q_PROPERTY(int nextSkillPointThreshold MEMBER m_nextSkillPointThreshold NOTIFY changed)
    Q_PROPERTY(int currentLevel MEMBER m_currentLevel NOTIFY changed)
    Q_PROPERTY(QString currentLevelName MEMBER m_currentLevelName NOTIFY changed)
    Q_PROPERTY(QString perkName MEMBER m_perkName NOTIFY changed)
    Q_PROPERTY(QString shortInformation MEMBER m_shortInformation NOTIFY changed)
    Q_PROPERTY(QString detailedInformation MEMBER m_detailedInformation NOTIFY changed)
    Q_PROPERTY(QString largePerkHover MEMBER m_largePerkHover NOTIFY changed)

public:
    using QObject::QObject;

    // Takes every value at once and emits changed once.
    void setValues(const TLargePerkInformationValues& values);
    TLargePerkInformationValues getValues() const;

signals:
    void changed();

private:
    int m_currentSkillPoints = 0;
    int m_nextSkillPointThreshold = 0;
    int m_currentLevel = 0;
    QString m_currentLevelName;
    QString m_perkName;
    QString m_shortInformation;
    QString m_detailedInformation;
    QString m_largePerkHover;
};

} // namespace quarn::gamewindow
