/*
 * Formats one stored blessing event for QML. The values are set once in the constructor, and the
 * text and the gained flag are computed anew on each read.
 */
#include "game/TQmlBlessingHistoryEntry.h"

#include "protobuf/protocol_enums.pb.h"

#include <QDateTime>

namespace quarn::game {

TQmlBlessingHistoryEntry::TQmlBlessingHistoryEntry(
    uint32_t timestamp, int32_t usage, QString description, QObject* parent)
    : QObject(parent)
    , m_timestamp(timestamp)
    , m_usage(usage)
    , m_description(std::move(description))
{
}

TQmlBlessingHistoryEntry::~TQmlBlessingHistoryEntry() = default;

QString TQmlBlessingHistoryEntry::getTimestamp() const
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(m_timestamp, Qt::LocalTime);
    return local.toString(QStringLiteral("yyyy-MM-dd, HH:mm")) + local.toString(QStringLiteral(":ss"));
}

bool TQmlBlessingHistoryEntry::wasBlessingGained() const
{
    // Any usage other than these two counts as gained, including a value the enum does not
    // declare.
    return m_usage != protobuf::protocol::BLESSING_USAGE_BY_DEATH
        && m_usage != protobuf::protocol::BLESSING_USAGE_BY_SUBSEQUENT_BLESSING;
}

} // namespace quarn::game
