/*
 * Holds one quest line's fixed values for QML and puts a completed one's name into a translated
 * text.
 */
#include "questlog/TQmlQuestLine.h"

namespace quarn::questlog {

TQmlQuestLine::TQmlQuestLine(uint32_t questLineId, const QString& name, bool completed)
    : m_questLineId(questLineId)
    , m_name(name)
    , m_completed(completed)
{
}

QString TQmlQuestLine::displayText() const
{
    return m_completed ? qtTrId("quest_line_completed").arg(m_name) : m_name;
}

} // namespace quarn::questlog
