/*
 * Reports which record type a context currently holds, using boost::variant's type().
 */
#include "gamewindow/cyclopediatab/TCyclopediaDialogContext.h"

namespace quarn::gamewindow {

const std::type_info& cyclopediaContextTypeInfo(const TCyclopediaDialogContext& context)
{
    return context.type();
}

} // namespace quarn::gamewindow
