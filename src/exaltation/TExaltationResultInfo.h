#pragma once
// The outcome of a fusion or a transfer as the result dialog shows it.

#include "qmlcomponents/TQuarnEnumsQmlType.h"

#include <QMetaType>

#include <cstdint>

namespace quarn::exaltation {

struct TExaltationResultInfo {
    using EFusionBonusEffect = qmlcomponents::TQuarnEnumsQmlType::EFusionBonusEffect;

    bool isFusion = false;
    bool wasSuccessful = false;
    quint16 inputObjectTypeId = 0;
    quint8 inputObjectUpgradeTier = 0;
    quint16 resultObjectTypeId = 0;
    quint8 resultObjectUpgradeTier = 0;
    EFusionBonusEffect fusionBonus = EFusionBonusEffect::FusionBonusEffectNone;
    // Holds the message's 8-bit count.
    uint16_t coreCount = 0;
    quint16 bonusObjectTypeId = 0;
    quint8 bonusObjectUpgradeTier = 0;
};

// Lets queued signals and slots carry the record; safe to call more than once.
void registerExaltationResultInfoMetaType();

} // namespace quarn::exaltation

Q_DECLARE_METATYPE(quarn::exaltation::TExaltationResultInfo)
