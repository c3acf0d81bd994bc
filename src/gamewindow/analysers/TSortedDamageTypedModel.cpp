/*
 * Passes a TDamageTypedModel to the protected base constructor, which takes ownership, attaches it
 * and sorts it.
 */
#include "gamewindow/analysers/TSortedDamageTypedModel.h"

namespace quarn::gamewindow {

TSortedDamageTypedModel::TSortedDamageTypedModel(QObject* parent)
    : TSortedTypedDamageModel(std::make_unique<TDamageTypedModel>(), parent)
{
}

} // namespace quarn::gamewindow
