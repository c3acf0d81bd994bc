/*
 * Registers the result record with Qt under its bare and its qualified name, because queued
 * connections look up argument types by name.
 */
#include "exaltation/TExaltationResultInfo.h"

namespace quarn::exaltation {

void registerExaltationResultInfoMetaType()
{
    static const bool registered = [] {
        qRegisterMetaType<TExaltationResultInfo>("TExaltationResultInfo");
        qRegisterMetaType<TExaltationResultInfo>("quarn::exaltation::TExaltationResultInfo");
        return true;
    }();
    (void)registered;
}

} // namespace quarn::exaltation
