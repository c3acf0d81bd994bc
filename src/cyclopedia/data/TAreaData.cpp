/*
 * Registers the type at run time, which Q_DECLARE_METATYPE alone does not do.
 */
#include "cyclopedia/data/TAreaData.h"

namespace quarn::cyclopedia {

void registerAreaDataMetaType()
{
    qRegisterMetaType<TAreaData>();
}

} // namespace quarn::cyclopedia
