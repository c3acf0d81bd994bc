/*
 * Builds a hint from its JSON object in two steps: the "type" string picks the creator of a
 * derived class, then the due time is stamped on the finished hint, so creators never see the
 * timestamp. The integer and string readers here are shared by the derived classes, which makes a
 * bad value in nearly every kind end in the same exception text.
 */
#include "tutorial/TSessiondumpHintBase.h"

#include "shared/JsonGetters.h"
#include "tutorial/TSessiondumpHintCondition.h"
#include "tutorial/TSessiondumpHintSkipTo.h"
#include "tutorial/TSessiondumpHintSwitchChannel.h"
#include "tutorial/TSessiondumpHintTutorialProgress.h"

#include <functional>
#include <limits>
#include <map>
#include <stdexcept>

namespace quarn::tutorial {

TSessiondumpHintBase::TSessiondumpHintBase(EKind Kind)
    : m_kind(Kind)
{
}

TSessiondumpHintBase::~TSessiondumpHintBase() = default;

int32_t TSessiondumpHintBase::getKind() const
{
    return m_kind;
}

int64_t TSessiondumpHintBase::getTimestamp() const
{
    return m_timestamp;
}

void TSessiondumpHintBase::setTimestamp(int64_t Timestamp)
{
    m_timestamp = Timestamp;
}

bool TSessiondumpHintBase::isDone() const
{
    return m_done;
}

void TSessiondumpHintBase::setDone(bool Done)
{
    m_done = Done;
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHintBase::createFromJsonObject(
    const QJsonObject& HintObject, int64_t Timestamp)
{
    using THintCreator = std::function<std::shared_ptr<TSessiondumpHintBase>(const QJsonObject&)>;
    // Filled once, on the first call, and shared by all later ones. Keys are compared exactly, so
    // "skip_to" is an unknown type.
    static const std::map<QString, THintCreator> creators {
        { QStringLiteral("SKIP_TO"), &TSessiondumpHintSkipTo::createFromJsonObject },
        { QStringLiteral("SWITCH_CHANNEL"), &TSessiondumpHintSwitchChannel::createFromJsonObject },
        { QStringLiteral("TUTORIAL_PROGRESS"), &TSessiondumpHintTutorialProgress::createFromJsonObject },
        { QStringLiteral("CONDITION"), &TSessiondumpHintCondition::createFromJsonObject },
    };
    const auto creator = creators.find(requireString(HintObject, QStringLiteral("type")));
    if (creator == creators.end())
        return nullptr;
    // A creator can return null itself, as the condition one does for an unknown "conditiontype";
    // hence the test before the timestamp is set.
    std::shared_ptr<TSessiondumpHintBase> hint = creator->second(HintObject);
    if (hint)
        hint->setTimestamp(Timestamp);
    return hint;
}

int32_t TSessiondumpHintBase::requireInteger(const QJsonObject& Object, const QString& Key)
{
    // The bounds make the cast below lossless: 2147483647 passes, 2147483648 throws.
    const std::optional<int64_t> value = ::shared::getJsonIntegerWithin(
        Object.value(Key), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!value)
        throw std::invalid_argument(invalidHintObjectError);
    return static_cast<int32_t>(*value);
}

QString TSessiondumpHintBase::requireString(const QJsonObject& Object, const QString& Key)
{
    // A missing key reads as an undefined value and throws like a number would; an empty string is
    // accepted.
    const QJsonValue value = Object.value(Key);
    if (!value.isString())
        throw std::invalid_argument(invalidHintObjectError);
    return value.toString();
}

} // namespace quarn::tutorial
