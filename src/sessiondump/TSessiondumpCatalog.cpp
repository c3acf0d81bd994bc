/*
 * Turns the catalogue's JSON into entries, one for each element of the "sessiondumps" array, in
 * array order. The small helpers replace an unusable number with 0, so parse has no error path of
 * its own and callers see defaults instead.
 */
#include "sessiondump/TSessiondumpCatalog.h"

#include "shared/JsonGetters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace quarn::sessiondump {

namespace {

// This ceiling of 2147483647 lets parse cast a count to int without loss; as a play time in
// milliseconds it allows almost 25 days.
constexpr int64_t catalogMaximumInt = std::numeric_limits<int32_t>::max();

// Sizes and play times are counts: a negative, fractional or oversized number is no value.
int64_t readCatalogCount(const QJsonObject& object, const QString& key)
{
    return ::shared::getJsonIntegerWithin(object.value(key), 0, catalogMaximumInt).value_or(0);
}

QUrl readCatalogUrl(const QJsonObject& object, const QString& key)
{
    return QUrl(::shared::getJsonString(object, key), QUrl::TolerantMode);
}

} // namespace

void TSessiondumpCatalog::parse(const QJsonDocument& document)
{
    const QJsonObject root = document.object();
    for (const QJsonValue& element : ::shared::getJsonArray(root, QStringLiteral("sessiondumps"))) {
        // An element that is not an object becomes an empty one here, so it still adds an entry,
        // with default values, and later entries keep their index.
        const QJsonObject object = element.toObject();
        TSessiondumpCatalogEntry entry;
        entry.url = readCatalogUrl(object, QStringLiteral("url"));
        entry.hintsUrl = readCatalogUrl(object, QStringLiteral("hints"));
        entry.fileSize = static_cast<int>(readCatalogCount(object, QStringLiteral("filesize")));
        entry.durationMilliseconds = readCatalogCount(object, QStringLiteral("durationMilliseconds"));
        entry.hasHints = !entry.hintsUrl.isEmpty();
        entries.push_back(entry);
    }
    // Without the key the index keeps its earlier value; a key whose value is unusable sets it to
    // -1.
    if (root.contains(QStringLiteral("autoplayIndex"))) {
        autoplayIndex = static_cast<int>(::shared::getJsonIntegerWithin(root.value(QStringLiteral("autoplayIndex")),
            std::numeric_limits<int32_t>::min(), catalogMaximumInt)
                                             .value_or(-1));
    }
}

} // namespace quarn::sessiondump
