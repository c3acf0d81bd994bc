#pragma once
// Damage taken by type, largest amount first and equal amounts by damage type.

#include "gamewindow/analysers/TDamageTypedModel.h"
#include "gamewindow/analysers/TSortedTypedDamageModel.h"

namespace quarn::gamewindow {

class TSortedDamageTypedModel : public TSortedTypedDamageModel {
    Q_OBJECT

public:
    explicit TSortedDamageTypedModel(QObject* parent = nullptr);
};

} // namespace quarn::gamewindow
