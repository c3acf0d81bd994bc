/*
 * Converts a JSON news document to a TNewsData and back. Reading goes key by key through the
 * shared getters with a default for each, so a damaged member costs only its own value, and the
 * one thing that drops an entry is a missing id. Writing uses the same keys and the same signed
 * 32-bit form for ids, so the reader accepts what the writer makes. The read flag is not part of
 * the document: entries come out unread, and whoever parses them has to set it.
 */
#include "news/NewsDocument.h"

#include "news/NewsTextForms.h"
#include "shared/JsonGetters.h"

#include <QJsonArray>

#include <limits>
#include <optional>

namespace quarn::news {

namespace {

// A double holds every whole number up to this bound exactly; beyond it neighbours merge, so 2^53
// + 1 would turn into 2^53.
constexpr int64_t largestExactJsonInteger = int64_t(1) << 53;

// Whatever the getter yields no value for becomes 0, so callers cannot tell a missing number from
// a real 0.
int64_t readInteger(const QJsonObject& object, const QString& key, int64_t minimum, int64_t maximum)
{
    return ::shared::getJsonIntegerWithin(object.value(key), minimum, maximum).value_or(0);
}

// Ids and indices are written as signed 32-bit numbers and read back with the same 32 bits.
uint32_t readUnsigned32(const QJsonObject& object, const QString& key)
{
    // The accepted range spans both the signed and the unsigned form. An id of 3000000000 is
    // written as -1294967296, and the cast adds 2^32 to bring back 3000000000; a server sending
    // 3000000000 directly gets the same result.
    return static_cast<uint32_t>(
        readInteger(object, key, std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max()));
}

// Seconds since the epoch in 64 bits, so dates after 2038 keep working.
int64_t readSeconds(const QJsonObject& object, const QString& key)
{
    return readInteger(object, key, -largestExactJsonInteger, largestExactJsonInteger);
}

QString readText(const QJsonObject& object, const QString& key)
{
    // A null string is replaced, so the entry's texts are never null.
    const QString text = ::shared::getJsonString(object, key);
    return text.isNull() ? QString("") : text;
}

} // namespace

std::shared_ptr<TNewsEntry> parseNewsEntry(const QJsonValue& element)
{
    // A value that is no object converts to an empty one, so the check below drops stray strings
    // and numbers too. An id that is present but mistyped still makes an entry, with id 0.
    const QJsonObject object = element.toObject();
    if (!object.contains(QStringLiteral("id")))
        return nullptr;
    return std::make_shared<TNewsEntry>(readUnsigned32(object, QStringLiteral("id")),
        readUnsigned32(object, QStringLiteral("index")),
        newsCategoryFromString(readText(object, QStringLiteral("category"))),
        newsTypeFromString(readText(object, QStringLiteral("type"))), readText(object, QStringLiteral("headline")),
        readText(object, QStringLiteral("message")),
        QDateTime::fromSecsSinceEpoch(readSeconds(object, QStringLiteral("publishdate")), Qt::UTC),
        ::shared::getJsonIntClamped(object, QStringLiteral("campaignid"), std::numeric_limits<int32_t>::min(),
            std::numeric_limits<int32_t>::max(), 0),
        false);
}

// The result is never null, so callers use it without a check.
std::shared_ptr<TNewsData> parseNewsDocument(const QJsonDocument& document)
{
    const QJsonObject object = document.object();
    auto data = std::make_shared<TNewsData>();
    constexpr int32_t int32Min = std::numeric_limits<int32_t>::min();
    constexpr int32_t int32Max = std::numeric_limits<int32_t>::max();
    data->maxEditDate = ::shared::getJsonIntClamped(object, QStringLiteral("maxeditdate"), int32Min, int32Max, 0);
    data->idOfNewestReadEntry = readUnsigned32(object, QStringLiteral("idOfNewestReadEntry"));
    data->isReturner = ::shared::getJsonBool(object, QStringLiteral("isreturner"), false);
    data->showRewardNews = ::shared::getJsonBool(object, QStringLiteral("showrewardnews"), false);
    data->lastUpdateTimestamp = readSeconds(object, QStringLiteral("lastupdatetimestamp"));
    // QJsonObject keeps its keys sorted, so the first key of a category is the one kept.
    const QJsonObject counts = ::shared::getJsonObject(object, QStringLiteral("categorycounts"));
    for (auto count = counts.begin(); count != counts.end(); ++count) {
        // The dialog pages with unsigned bounds: a negative count would make them wrap.
        const int32_t value = ::shared::getJsonIntClamped(counts, count.key(), 0, int32Max, 0);
        // emplace leaves an existing category alone. Unknown keys fall to UsefulInfo, so of
        // "SPORTS" and "USEFUL INFO" the first in sort order, "SPORTS", supplies the count and the
        // other is ignored.
        data->categoryCounts.emplace(newsCategoryFromString(count.key()), value);
    }
    // Rejected elements are skipped here, which keeps null pointers out of gameNews; the writer
    // dereferences its entries unchecked.
    for (const QJsonValue& element : ::shared::getJsonArray(object, QStringLiteral("gamenews"))) {
        if (auto entry = parseNewsEntry(element))
            data->gameNews.push_back(std::move(entry));
    }
    return data;
}

QJsonObject newsEntryToJson(const TNewsEntry& entry)
{
    QJsonObject object;
    // Values above 2^31 - 1 wrap to negative numbers, which readUnsigned32 reverses.
    object.insert(QStringLiteral("id"), static_cast<int32_t>(entry.getId()));
    object.insert(QStringLiteral("index"), static_cast<int32_t>(entry.getIndex()));
    object.insert(QStringLiteral("category"), newsCategoryToString(entry.getCategory()));
    object.insert(QStringLiteral("type"), newsTypeToString(entry.getType()));
    object.insert(QStringLiteral("headline"), entry.getHeadline());
    object.insert(QStringLiteral("message"), entry.getText());
    // Seconds go out as a double, exact within the range that readSeconds accepts.
    object.insert(QStringLiteral("publishdate"), double(entry.getDisplayFrom().toSecsSinceEpoch()));
    object.insert(QStringLiteral("campaignid"), entry.getCampaignId());
    return object;
}

// An exception from a category or type name leaves before any document exists, so a caller never
// gets a partial one.
QJsonDocument newsDataToJsonDocument(const TNewsData& data)
{
    QJsonObject counts;
    for (const auto& [category, count] : data.categoryCounts)
        counts.insert(newsCategoryToString(category), count);
    QJsonArray gameNews;
    for (const auto& entry : data.gameNews)
        gameNews.append(newsEntryToJson(*entry));
    QJsonObject object;
    object.insert(QStringLiteral("maxeditdate"), data.maxEditDate);
    object.insert(QStringLiteral("idOfNewestReadEntry"), static_cast<int32_t>(data.idOfNewestReadEntry));
    object.insert(QStringLiteral("isreturner"), data.isReturner);
    object.insert(QStringLiteral("showrewardnews"), data.showRewardNews);
    object.insert(QStringLiteral("lastupdatetimestamp"), double(data.lastUpdateTimestamp));
    object.insert(QStringLiteral("categorycounts"), counts);
    object.insert(QStringLiteral("gamenews"), gameNews);
    return QJsonDocument(object);
}

} // namespace quarn::news
