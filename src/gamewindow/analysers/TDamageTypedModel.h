#pragma once
// Damage taken by damage type: the typed damage list under the role names of the damage input analyser.

#include "gamewindow/analysers/TTypedDamageModel.h"

namespace quarn::gamewindow {

using TDamageWithType = TTypedDamage;

class TDamageTypedModel : public TTypedDamageModel {
    Q_OBJECT

public:
    using TTypedDamageModel::TTypedDamageModel;

    QHash<int, QByteArray> roleNames() const override;
};

} // namespace quarn::gamewindow
