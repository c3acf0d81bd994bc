/*
 * Wraps a vector of badges in a list model that is filled once, in the constructor, and is a child
 * of the object.
 */
#include "gamewindow/social/TAccountBadgeListData.h"

#include "gamewindow/records/TAccountBadgesModel.h"

namespace quarn::gamewindow {

TAccountBadgeListData::TAccountBadgeListData(std::vector<friends::TAccountBadge> badges, QObject* parent)
    : QObject(parent)
    , m_model(new TAccountBadgesModel(this))
{
    m_model->setElements(std::move(badges));
}

QObject* TAccountBadgeListData::accountBadgesModel() const
{
    return m_model;
}

} // namespace quarn::gamewindow
