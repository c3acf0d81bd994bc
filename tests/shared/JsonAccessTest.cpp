/*
 * Checks two ways of reading JSON. The getters answer a missing or mistyped key with a default or
 * an empty value, and the clamped ones then force the result into a range, while the reader of
 * whole numbers returns no value when the input does not fit. The validators pass a validity state
 * on to what is read through them, and a failed lookup also spoils the validator it was made on,
 * so the order of lookups matters there. Tables of cases drive the numeric tests.
 */
#include "shared/JsonGetters.h"
#include "shared/TJsonObjectValidator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace shared;

namespace {
// An undefined value stands for a missing key and gives an empty object. Null is different: the
// key is present with the type Null.
QJsonObject objectWith(const QJsonValue& value)
{
    return value.isUndefined() ? QJsonObject() : QJsonObject { { "k", value } };
}
} // namespace

// Clamping comes last, after the type test and the conversion, so it applies to converted values
// and defaults alike. The minimum is applied before the maximum: 3 with the bounds 10 and 5 is
// raised to 10, then cut to 5.
TEST(JsonGetters, IntegersTakeTheDefaultOnlyForMissingOrMistypedKeysAndAreClamped)
{
    const struct {
        QJsonValue value; // Undefined: the key is missing
        int minimum, maximum, defaultValue, expected;
    } cases[] = {
        { 7.5, 0, 10, 4, 0 }, // a fraction converts to 0, not to the default
        { "7", 0, 10, 4, 4 },
        { QJsonValue::Undefined, 0, 10, 4, 4 },
        { QJsonValue::Null, 0, 10, 4, 4 },
        { 12, 0, 10, 4, 10 },
        { -3, 0, 10, 4, 0 },
        { 7, 0, 10, 4, 7 },
        { QJsonValue::Undefined, 0, 10, 40, 10 }, // the default is clamped too
        { QJsonValue::Undefined, 5, 10, 1, 5 },
        { 2147483648.0, 0, std::numeric_limits<int>::max(), 4, 0 },
        { -2147483648.0, std::numeric_limits<int>::min(), 0, 4, std::numeric_limits<int>::min() },
        { 3, 10, 5, 4, 5 }, // a minimum above the maximum yields the maximum
        { true, 0, 10, 4, 4 },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(getJsonIntClamped(
                      objectWith(testCase.value), "k", testCase.minimum, testCase.maximum, testCase.defaultValue),
            testCase.expected)
            << QJsonDocument(QJsonObject { { "k", testCase.value } }).toJson(QJsonDocument::Compact).toStdString();
}

// Unlike the clamped getter, a value outside the range is refused, not moved to the bound: 11 in 0
// to 10 gives no value here and 10 there.
TEST(JsonGetters, OnlyWholeNumbersInsideTheRangeAreConverted)
{
    // The 64-bit limits are not symmetrical as doubles. INT64_MIN is exactly -2^63 and is
    // accepted, but INT64_MAX has no exact double and rounds up to 2^63, so a plain comparison
    // with the converted maximum would let 9223372036854775808.0 through and overflow the
    // conversion.
    const struct {
        QJsonValue value;
        int64_t minimum, maximum;
        std::optional<int64_t> expected;
    } cases[] = {
        { 3, 0, 10, 3 },
        { -4, -4, 0, -4 },
        { 11, 0, 10, std::nullopt },
        { 2.5, 0, 10, std::nullopt },
        { QStringLiteral("3"), 0, 10, std::nullopt },
        { 1e10, INT32_MIN, INT32_MAX, std::nullopt },
        { 1e10, INT64_MIN, INT64_MAX, int64_t(10000000000) },
        { 1e300, INT64_MIN, INT64_MAX, std::nullopt },
        { -1e300, INT64_MIN, INT64_MAX, std::nullopt },
        { 9223372036854775808.0, INT64_MIN, INT64_MAX, std::nullopt },
        { -9223372036854775808.0, INT64_MIN, INT64_MAX, INT64_MIN },
    };
    for (const auto& c : cases)
        EXPECT_EQ(getJsonIntegerWithin(c.value, c.minimum, c.maximum), c.expected) << c.value.toDouble();

    // A number beyond 32 bits reads as 0 before clamping, as the clamped getter promises.
    EXPECT_EQ(getJsonIntClamped(QJsonObject { { "n", 1e300 } }, "n", -5, 5, 1), 0);
    // The result 0 differs from both bounds and from the default 1, so it shows that -1e10 was
    // neither clamped to -5 nor replaced by the default.
    EXPECT_EQ(getJsonIntClamped(QJsonObject { { "n", -1e10 } }, "n", -5, 5, 1), 0);
}

// Here too a mistyped value takes the default before clamping: true gives 20, which is cut to 10.
TEST(JsonGetters, DoublesAreClampedLikeIntegers)
{
    // A NaN default must not get through the clamp. With the bounds 10 and 5 it first becomes 10,
    // then 5.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        QJsonValue value;
        double minimum, maximum, defaultValue, expected;
    } cases[] = {
        { 2.5, 0, 10, 1, 2.5 },
        { true, 0, 10, 20, 10 },
        { QJsonValue::Undefined, 0, 10, -1, 0 },
        { 11.0, 0, 10, 1, 10 },
        { QJsonValue::Undefined, 0, 10, nan, 0 }, // NaN is not greater than the minimum
        { QJsonValue::Undefined, 10, 5, nan, 5 },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(getJsonDoubleClamped(
                      objectWith(testCase.value), "k", testCase.minimum, testCase.maximum, testCase.defaultValue),
            testCase.expected);
}

TEST(JsonGetters, OtherTypesNeedTheirExactType)
{
    const QJsonObject object { { "bool", true }, { "number", 1 }, { "string", "s" },
        { "object", QJsonObject { { "a", 1 } } }, { "array", QJsonArray { 1, 2 } } };
    EXPECT_TRUE(getJsonBool(object, "bool", false));
    // The same key is read with both defaults, which proves that the result is the default and not
    // a conversion of 1.
    EXPECT_TRUE(getJsonBool(object, "number", true)); // 1 is no Bool: the default
    EXPECT_FALSE(getJsonBool(object, "number", false));
    EXPECT_FALSE(getJsonBool(object, "missing", false));

    EXPECT_EQ(getJsonString(object, "string"), QString("s"));
    // isNull is stricter than isEmpty: it tells this result from a string that is present but
    // empty.
    EXPECT_TRUE(getJsonString(object, "number").isNull());
    EXPECT_TRUE(getJsonString(object, "missing").isNull());

    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(getJsonObject(object, "object"), (QJsonObject { { "a", 1 } }));
    EXPECT_TRUE(getJsonObject(object, "array").isEmpty());
    EXPECT_EQ(getJsonArray(object, "array"), (QJsonArray { 1, 2 }));
    EXPECT_TRUE(getJsonArray(object, "object").isEmpty());
}

TEST(TJsonObjectValidator, AFailedLookupInvalidatesEveryLaterOne)
{
    TJsonObjectValidator validator(QJsonObject { { "a", 1 }, { "list", QJsonArray { 5 } }, { "n", QJsonValue::Null } });
    EXPECT_TRUE(validator.value("a").isValid());
    // A key that holds Null counts as present, so the lookup succeeds.
    const TJsonValueValidator null = validator.value("n");
    EXPECT_TRUE(null.isValid());
    EXPECT_TRUE(null.getValue().isNull());
    EXPECT_TRUE(validator.array("list").isValid());
    EXPECT_FALSE(validator.array("a").isValid()); // not an Array: the object validator is invalid now
    // The same lookup succeeded above and fails now only because of the array lookup in between.
    EXPECT_FALSE(validator.value("a").isValid());

    // A new validator is needed, as the first one stays invalid.
    TJsonObjectValidator missing(QJsonObject { { "a", 1 } });
    const TJsonValueValidator value = missing.value("b");
    EXPECT_FALSE(value.isValid());
    EXPECT_TRUE(value.getValue().isNull());
    EXPECT_FALSE(missing.value("a").isValid());
    // Starting invalid has the same effect as an earlier failure, even for a key that exists.
    EXPECT_FALSE(TJsonObjectValidator(QJsonObject { { "a", 1 } }, false).value("a").isValid());
}

TEST(TJsonValueValidator, MembersTypesAndIntegers)
{
    TJsonValueValidator object(QJsonObject { { "inner", "x" } }, true);
    const TJsonValueValidator absent = object.value("nothing");
    EXPECT_TRUE(absent.isValid()); // no presence test below the top level
    EXPECT_TRUE(absent.getValue().isNull());
    EXPECT_TRUE(object.value("inner").isType(QJsonValue::String).isValid());
    EXPECT_FALSE(object.value("inner").isType(QJsonValue::Double).isValid());

    // A string has no members, so the lookup fails, yields Undefined rather than Null, and
    // invalidates the validator it was called on.
    TJsonValueValidator text(QJsonValue("s"), true);
    const TJsonValueValidator member = text.value("x");
    EXPECT_FALSE(member.isValid());
    EXPECT_TRUE(member.getValue().isUndefined());
    EXPECT_FALSE(text.isValid());

    // An integer here is a whole number that fits 32 bits: 2147483647 passes and 2147483648 does
    // not.
    const struct {
        QJsonValue value;
        bool integer;
    } cases[] = {
        { 3.0, true },
        { -1.0, true },
        { 3.5, false },
        { 2147483647.0, true },
        { 2147483648.0, false },
        { -2147483649.0, false },
        { "3", false },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(TJsonValueValidator(testCase.value, true).isInteger().isValid(), testCase.integer)
            << testCase.value.toDouble();
    // A passing check does not repair a validator that was already invalid.
    EXPECT_FALSE(TJsonValueValidator(QJsonValue(3.0), false).isInteger().isValid());
}

// An empty array has no first element, so the result is invalid and Undefined. An array that
// starts invalid gives an invalid element even when it has one.
TEST(TJsonArrayValidator, FirstElement)
{
    EXPECT_FALSE(TJsonArrayValidator(QJsonArray()).first().isValid());
    EXPECT_TRUE(TJsonArrayValidator(QJsonArray()).first().getValue().isUndefined());
    EXPECT_FALSE(TJsonArrayValidator(QJsonArray { 1 }, false).first().isValid());
    const TJsonValueValidator first = TJsonArrayValidator(QJsonArray { "a", "b" }).first();
    EXPECT_TRUE(first.isValid());
    EXPECT_EQ(first.getValue().toString(), QString("a"));
}
