#pragma once
// One entry of the in-game news as the news dialog shows it: headline, rich text, publish date
// and whether the player has read it.

#include "news/ENewsCategory.h"
#include "news/ENewsType.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <cstdint>

namespace quarn::news {

using TNewsEntryID = uint32_t;

class TNewsEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(quint32 id READ getId CONSTANT)
    Q_PROPERTY(quint32 index READ getIndex CONSTANT)
    Q_PROPERTY(int category READ getCategoryValue CONSTANT)
    Q_PROPERTY(int type READ getTypeValue CONSTANT)
    Q_PROPERTY(QString headline READ getHeadline CONSTANT)
    Q_PROPERTY(QString text READ getText CONSTANT)
    Q_PROPERTY(QDateTime displayFrom READ getDisplayFrom NOTIFY changed)
    Q_PROPERTY(bool isRead READ isRead NOTIFY changed)
    Q_PROPERTY(QString stylesheet READ getStylesheet CONSTANT)

public:
    TNewsEntry(TNewsEntryID id, uint32_t index, ENewsCategory category, ENewsType type, const QString& headline,
        const QString& text, const QDateTime& displayFrom, int32_t campaignId, bool read);

    TNewsEntryID getId() const { return m_id; }
    // The entry's place in its category as the server numbers it.
    uint32_t getIndex() const { return m_index; }
    ENewsCategory getCategory() const { return m_category; }
    ENewsType getType() const { return m_type; }
    int getCategoryValue() const { return m_category; }
    int getTypeValue() const { return m_type; }
    const QString& getHeadline() const { return m_headline; }
    const QString& getText() const { return m_text; }
    const QDateTime& getDisplayFrom() const { return m_displayFrom; }
    // 0 when the entry belongs to no campaign.
    int32_t getCampaignId() const { return m_campaignId; }
    bool isRead() const { return m_read; }
    // Announces `changed` when the flag flips.
    void setRead(bool read);
    // The style of every entry's rich text, read once from the news style sheet resource.
    static QString getStylesheet();

signals:
    void changed();

private:
    TNewsEntryID m_id;
    uint32_t m_index;
    ENewsCategory m_category;
    ENewsType m_type;
    QString m_headline;
    QString m_text;
    QDateTime m_displayFrom;
    int32_t m_campaignId;
    bool m_read;
};

} // namespace quarn::news
