/*
 * Wraps one classification summary for QML and finds its icon by the classification's name, so the
 * name doubles as the image key.
 */
#include "gamewindow/cyclopedia/TQmlMonsterClassificationSummary.h"

#include "shared/ImageProviders.h"

namespace quarn::gamewindow {

TQmlMonsterClassificationSummary::TQmlMonsterClassificationSummary(cyclopedia::TMonsterClassificationSummary summary)
    : m_summary(std::move(summary))
{
}

QString TQmlMonsterClassificationSummary::imageSource() const
{
    return shared::getMonsterClassificationIconUrl(m_summary.name);
}

} // namespace quarn::gamewindow
