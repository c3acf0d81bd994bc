/*
 * Takes the account details over and fills the badge model from them once, on construction.
 */
#include "gamewindow/charinfo/TAccountInfoQmlData.h"

namespace quarn::gamewindow {

TAccountInfoQmlData::TAccountInfoQmlData(cyclopedia::TAccountInfosStorage info, QObject* parent)
    : QObject(parent)
    , m_info(std::move(info))
{
    // Reads m_info, because the parameter has already been moved from.
    m_badges.setElements(m_info.badges);
}

} // namespace quarn::gamewindow
