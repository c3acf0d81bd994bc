#pragma once
// The detail panel of one skill-wheel tile (the selected or the hovered one): its points, whether they can change,
// and the texts of its small and medium perk. The dialog refills it as a whole; QML may write single values.

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

struct TTileInformationValues {
    int currentSkillPoints = 0;
    int maximumSkillPoints = 0;
    bool canBeDecreased = false;
    bool canBeIncreased = false;
    QString smallPerkSumInfo;
    QString smallPerkHover;
    int mediumPerkCount = 0;
    bool mediumPerkUnlocked = false;
    QString mediumPerkInfo;
    QString mediumPerkHover;
    QString mediumPerkAdditional;
    QString aug1Info;
    QString aug1InfoHover;
    QString aug2Info;
    QString aug2InfoHover;
};

class TTileInformation : public QObject {
    Q_OBJECT
    Q_PROPERTY(int currentSkillPoints MEMBER m_currentSkillPoints NOTIFY changed)
    Q_PROPERTY(int maximumSkillPoints MEMBER m_maximumSkillPoints NOTIFY changed)
    Q_PROPERTY(bool canBeDecreased MEMBER m_canBeDecreased NOTIFY changed)
    Q_PROPERTY(bool canBeIncreased MEMBER m_canBeIncreased NOTIFY changed)
    Q_PROPERTY(QString smallPerkSumInfo MEMBER m_smallPerkSumInfo NOTIFY changed)
    Q_PROPERTY(QString smallPerkHover MEMBER m_smallPerkHover NOTIFY changed)
    Q_PROPERTY(int mediumPerkCount MEMBER m_mediumPerkCount NOTIFY changed)
    Q_PROPERTY(bool mediumPerkUnlocked MEMBER m_mediumPerkUnlocked NOTIFY changed)
    Q_PROPERTY(QString mediumPerkInfo MEMBER m_mediumPerkInfo NOTIFY changed)
    Q_PROPERTY(QString mediumPerkHover MEMBER m_mediumPerkHover NOTIFY changed)
    Q_PROPERTY(QString mediumPerkAdditional MEMBER m_mediumPerkAdditional NOTIFY changed)
    Q_PROPERTY(QString aug1Info MEMBER m_aug1Info NOTIFY changed)
    Q_PROPERTY(QString aug1InfoHover MEMBER m_aug1InfoHover NOTIFY changed)
    Q_PROPERTY(QString aug2Info MEMBER m_aug2Info NOTIFY changed)
    Q_PROPERTY(QString aug2InfoHover MEMBER m_aug2InfoHover NOTIFY changed)

public:
    using QObject::QObject;

    // Takes every value at once and emits changed once.
    void setValues(const TTileInformationValues& values);
    TTileInformationValues getValues() const;

signals:
    void changed();

private:
    int m_currentSkillPoints = 0;
    int m_maximumSkillPoints = 0;
    bool m_canBeDecreased = false;
    bool m_canBeIncreased = false;
    QString m_smallPerkSumInfo;
    QString m_smallPerkHover;
    int m_mediumPerkCount = 0;
    bool m_mediumPerkUnlocked = false;
    QString m_mediumPerkInfo;
    QString m_mediumPerkHover;
    QString m_mediumPerkAdditional;
    QString m_aug1Info;
    QString m_aug1InfoHover;
    QString m_aug2Info;
    QString m_aug2InfoHover;
};

} // namespace quarn::gamewindow
