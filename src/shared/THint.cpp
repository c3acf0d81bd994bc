#include "shared/THint.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

namespace shared {

namespace {
const QString linkStyle = QStringLiteral("<style>a { color: #c0c0c0; }</style>");

QDateTime readDate(const QJsonObject& object, const QString& key)
{
    const QDateTime date = QDateTime::fromString(object.value(key).toString(), Qt::ISODate);
    return date.isValid() ? date : QDateTime();
}

bool isShownAt(const THint& hint, const QDateTime& now)
{
    return (!hint.displayAfter.isValid() || hint.displayAfter <= now)
        && (!hint.displayUntil.isValid() || hint.displayUntil >= now) && !hint.hasEmergency;
}
} // namespace

std::vector<THint> parseHints(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "Could not parse hints file at offset" << error.offset << ":" << error.errorString();
        return {};
    }
    std::vector<THint> hints;
    for (const QJsonValue& element : document.array()) {
        const QJsonObject object = element.toObject();
        THint hint;
        hint.title = object.value(QStringLiteral("title")).toString();
        hint.richText = object.value(QStringLiteral("richText")).toString();
        hint.displayAfter = readDate(object, QStringLiteral("displayAfter"));
        hint.displayUntil = readDate(object, QStringLiteral("displayUntil"));
        hint.hasEmergency = object.contains(QStringLiteral("emergency"));
        if (hint.hasEmergency)
            hint.emergency = object.value(QStringLiteral("emergency")).toBool();
        if (hint.richText.isEmpty())
            continue;
        hint.richText.prepend(linkStyle);
        hints.push_back(hint);
    }
    return hints;
}

std::unique_ptr<THint> selectHint(const std::vector<THint>& hints, const QDateTime& now)
{
    for (const THint& hint : hints)
        if (hint.hasEmergency && hint.emergency)
            return std::make_unique<THint>(hint);

    std::vector<const THint*> candidates;
    for (const THint& hint : hints)
        if (isShownAt(hint, now))
            candidates.push_back(&hint);
    for (const THint* candidate : candidates)
        if (candidate->displayAfter.isValid() || candidate->displayUntil.isValid())
            return std::make_unique<THint>(*candidate);
    if (candidates.empty())
        return nullptr;
    const auto index = static_cast<uint32_t>(now.toMSecsSinceEpoch()) % candidates.size();
    return std::make_unique<THint>(*candidates[index]);
}

} // namespace shared
