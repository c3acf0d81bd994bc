#include "shared/JsonGetters.h"

#include "shared/TJsonObjectValidator.h"

namespace shared {

namespace {
// Not greater than the minimum gives the minimum, then above the maximum gives the maximum,
// so NaN becomes the minimum and a minimum above the maximum yields the maximum.
template <typename T> T clamp(T value, T minimum, T maximum)
{
    T result = value > minimum ? value : minimum;
    return result > maximum ? maximum : result;
}

TJsonValueValidator typedValue(const QJsonObject& object, const QString& key, QJsonValue::Type type)
{
    TJsonValueValidator value = TJsonObjectValidator(object).value(key);
    value.isType(type);
    return value;
}
} // namespace

std::optional<int64_t> getJsonIntegerWithin(const QJsonValue& value, int64_t minimum, int64_t maximum)
{
    const double number = value.toDouble();
    // Only numbers inside the 64-bit range are converted; the comparisons also refuse NaN.
    if (!value.isDouble() || !(number >= -9223372036854775808.0 && number < 9223372036854775808.0)
        || number != static_cast<double>(static_cast<int64_t>(number)))
        return std::nullopt;
    const auto integer = static_cast<int64_t>(number);
    if (integer < minimum || integer > maximum)
        return std::nullopt;
    return integer;
}

bool getJsonBool(const QJsonObject& object, const QString& key, bool defaultValue)
{
    const TJsonValueValidator value = typedValue(object, key, QJsonValue::Bool);
    return value.isValid() ? value.getValue().toBool() : defaultValue;
}

int getJsonIntClamped(const QJsonObject& object, const QString& key, int minimum, int maximum, int defaultValue)
{
    TJsonValueValidator value = typedValue(object, key, QJsonValue::Double);
    if (!value.isValid())
        return clamp(defaultValue, minimum, maximum);
    // Like QJsonValue::toInt with the fallback 0, without converting an out-of-range double.
    const auto converted = getJsonIntegerWithin(value.getValue(), INT32_MIN, INT32_MAX);
    return clamp(static_cast<int>(converted.value_or(0)), minimum, maximum);
}

double getJsonDoubleClamped(
    const QJsonObject& object, const QString& key, double minimum, double maximum, double defaultValue)
{
    const TJsonValueValidator value = typedValue(object, key, QJsonValue::Double);
    return clamp(value.isValid() ? value.getValue().toDouble() : defaultValue, minimum, maximum);
}

QString getJsonString(const QJsonObject& object, const QString& key)
{
    const TJsonValueValidator value = typedValue(object, key, QJsonValue::String);
    return value.isValid() ? value.getValue().toString() : QString();
}

QJsonObject getJsonObject(const QJsonObject& object, const QString& key)
{
    const TJsonValueValidator value = typedValue(object, key, QJsonValue::Object);
    return value.isValid() ? value.getValue().toObject() : QJsonObject();
}

QJsonArray getJsonArray(const QJsonObject& object, const QString& key)
{
    const TJsonValueValidator value = typedValue(object, key, QJsonValue::Array);
    return value.isValid() ? value.getValue().toArray() : QJsonArray();
}

} // namespace shared
