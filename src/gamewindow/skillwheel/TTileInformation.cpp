/*
 * Moves a tile's details between a plain struct and the QObject that QML binds to, as a whole in
 * either direction. The properties share one changed signal, so a single refill makes QML read
 * them all again.
 */
#include "gamewindow/skillwheel/TTileInformation.h"

namespace quarn::gamewindow {

void TTileInformation::setValues(const TTileInformationValues& values)
{
    m_currentSkillPoints = values.currentSkillPoints;
    m_maximumSkillPoints = values.maximumSkillPoints;
    m_canBeDecreased = values.canBeDecreased;
    m_canBeIncreased = values.canBeIncreased;
    m_smallPerkSumInfo = values.smallPerkSumInfo;
    m_smallPerkHover = values.smallPerkHover;
    m_mediumPerkCount = values.mediumPerkCount;
    m_mediumPerkUnlocked = values.mediumPerkUnlocked;
    m_mediumPerkInfo = values.mediumPerkInfo;
    m_mediumPerkHover = values.mediumPerkHover;
    m_mediumPerkAdditional = values.mediumPerkAdditional;
    m_aug1Info = values.aug1Info;
    m_aug1InfoHover = values.aug1InfoHover;
    m_aug2Info = values.aug2Info;
    m_aug2InfoHover = values.aug2InfoHover;
    // Must stay after the last assignment: directly connected handlers run inside the emit and
    // would otherwise see old and new values mixed. It is emitted even when nothing differs.
    emit changed();
}

TTileInformationValues TTileInformation::getValues() const
{
    // The values are matched by position, so this order must follow the struct's declaration; two
    // neighbours of the same type, such as the bools, would swap without an error.
    return { m_currentSkillPoints, m_maximumSkillPoints, m_canBeDecreased, m_canBeIncreased, m_smallPerkSumInfo,
        m_smallPerkHover, m_mediumPerkCount, m_mediumPerkUnlocked, m_mediumPerkInfo, m_mediumPerkHover,
        m_mediumPerkAdditional, m_aug1Info, m_aug1InfoHover, m_aug2Info, m_aug2InfoHover };
}

} // namespace quarn::gamewindow
