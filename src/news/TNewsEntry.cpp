/*
 * Holds one news entry, of which only the read flag changes after construction. The style sheet is
 * shared by all entries and loaded on first use.
 */
#include "news/TNewsEntry.h"

#include <QFile>

namespace quarn::news {

TNewsEntry::TNewsEntry(TNewsEntryID id, uint32_t index, ENewsCategory category, ENewsType type, const QString& headline,
    const QString& text, const QDateTime& displayFrom, int32_t campaignId, bool read)
    : m_id(id)
    , m_index(index)
    , m_category(category)
    , m_type(type)
    , m_headline(headline)
    , m_text(text)
    , m_displayFrom(displayFrom)
    , m_campaignId(campaignId)
    , m_read(read)
{
}

void TNewsEntry::setRead(bool read)
{
    if (read == m_read)
        return;
    // Stored before the signal, so a handler that asks isRead gets the new value.
    m_read = read;
    emit changed();
}

QString TNewsEntry::getStylesheet()
{
    // A function-local static is made once, also when several threads ask first.
    static const QString stylesheet = [] {
        QFile resource(QStringLiteral(":/css/news.css"));
        // A resource that does not open gives an empty style element, which is then kept for the
        // rest of the run.
        const QByteArray css = resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
        return QStringLiteral("<style type=\"text/css\">\n") + QString::fromUtf8(css) + QStringLiteral("\n</style>\n");
    }();
    return stylesheet;
}

} // namespace quarn::news
