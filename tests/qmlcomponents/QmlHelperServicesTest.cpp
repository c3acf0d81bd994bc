/*
 * Checks QML-facing helpers directly from C++: text formatting, appearance lookup, JSON carried as
 * Base64 through the clipboard, and row access through a proxy model. The formatting tests are
 * tables of calls and expected strings that expectHelperTexts runs against one helper object.
 * Appearance lookups run against an in-memory manager, and the proxy test against a small standard
 * item model filled by its fixture. The locale and date tests change settings of the whole
 * process, so they note the old value before setting their own.
 */
#include "appearances/TAppearancesManager.h"
#include "qmlcomponents/TAbstractItemModelHelper.h"
#include "qmlcomponents/TAppearanceTypeHelperQmlService.h"
#include "qmlcomponents/TClipboardHelperQmlService.h"
#include "qmlcomponents/THelperProxyModel.h"
#include "qmlcomponents/TTextHelperQmlService.h"
#include "shared/TextFormatters.h"
#include "support/TIdTranslator.h"

#include <QDateTime>
#include <QJsonArray>
#include <QQmlEngine>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

using namespace quarn::qmlcomponents;
using quarn::appearances::EAppearanceKind;
using quarn::appearances::TAppearanceType;

namespace {

// Joins variants the way QML receives them; "|" in the expectations stands for the separator.
QString variants(const QString& text)
{
    // The parameter is const and replace edits in place, so the change is made on a copy.
    return QString(text).replace(QLatin1Char('|'), ::shared::textVariantSeparator);
}

// A row holds a call instead of plain arguments, so one table can mix methods with different
// signatures. std::function also accepts lambdas that capture, which the date test relies on for
// its timestamps.
struct THelperTextCase {
    std::function<QString(const TTextHelperQmlService&)> format;
    QString expected;
};

// Runs a whole table even when a row fails, since EXPECT_EQ does not return. Lambdas have no
// readable name, so a failure is found by its zero-based index. Both sides become std::string to
// make gtest print them as text.
void expectHelperTexts(const std::vector<THelperTextCase>& cases)
{
    const TTextHelperQmlService helper;
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].format(helper).toStdString(), cases[i].expected.toStdString()) << "case " << i;
}

// German groups digits with dots, so a formatter that followed the default locale would give
// "-1.234.567" here and fail.
TEST(TTextHelperQmlService, NumbersAreGroupedTheEnglishWayWhateverTheLocale)
{
    // A default-constructed QLocale copies the current default, so it has to be taken before
    // setDefault replaces it.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The signed multi-string holds the full number, then a spaced and an unspaced form for each
    // division by 1000 that leaves something: 1234567 gives 1,234 k and 1 kk, while 999 gives no
    // short form. Division cuts towards zero, so -1500 becomes -1 k. A plus appears only on
    // request and not for 0. The unsigned variant has a fixed set of forms instead, so 500 still
    // yields 0k and 0kk. The shortest form keeps 9999 in full and starts shortening at 10000;
    // 999999 is cut to 999 k, not rounded up.
    expectHelperTexts({
        { [](auto& h) { return h.formatNumberWithThousandSeparators(-1234567); }, "-1,234,567" },
        { [](auto& h) { return h.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(1234567, true); },
            variants("+1,234,567|+1,234 k|+1,234k|+1 kk|+1kk") },
        { [](auto& h) { return h.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(999, true); },
            "+999" },
        { [](auto& h) { return h.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(-1500, true); },
            variants("-1,500|-1 k|-1k") },
        { [](auto& h) { return h.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(2500); },
            variants("2,500|2 k|2k") },
        { [](auto& h) { return h.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(0, true); },
            "0" },
        { [](auto& h) {
             // The smallest 64-bit value has no positive counterpart in the same type, so code
             // that simply negates it before grouping would overflow. Six divisions by 1000 bring
             // it down to -9, hence the six k at the end.
             return h.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                 std::numeric_limits<qlonglong>::min(), false);
         },
            variants("-9,223,372,036,854,775,808|-9,223,372,036,854,775 k|-9,223,372,036,854,775k"
                     "|-9,223,372,036,854 kk|-9,223,372,036,854kk|-9,223,372,036 kkk|-9,223,372,036kkk"
                     "|-9,223,372 kkkk|-9,223,372kkkk|-9,223 kkkkk|-9,223kkkkk|-9 kkkkkk|-9kkkkkk") },
        { [](auto& h) { return h.formatNumberWithThousandShortcutsAsMultiString(500); }, variants("500|500|0k|0kk") },
        { [](auto& h) { return h.formatNumberWithThousandShortcutsAsMultiString(12345678); },
            variants("12,345,678|12345678|12345k|12kk") },
        { [](auto& h) { return h.formatNumberWithThousandSeparatorsShortestShortcut(9999); }, "9,999" },
        { [](auto& h) { return h.formatNumberWithThousandSeparatorsShortestShortcut(10000); }, "10 k" },
        { [](auto& h) { return h.formatNumberWithThousandSeparatorsShortestShortcut(999999); }, "999 k" },
        { [](auto& h) { return h.formatNumberWithThousandSeparatorsShortestShortcut(1000000); }, "1 kk" },
        { [](auto& h) { return h.formatNumberWithThousandSeparatorsShortestShortcut(-25000); }, "-25 k" },
    });
    // The analysers' figures and the helper's read the same.
    const TTextHelperQmlService helper;
    // The largest value covers the longest positive result, and 1000 lies just past 999, which has
    // no short form in the table above.
    for (const qlonglong value : { std::numeric_limits<qlonglong>::max(), qlonglong(-1234567), qlonglong(1000) })
        EXPECT_EQ(helper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(value, true),
            ::shared::getSignedAbbreviatedInt64Strings(value, true))
            << value;
    // The checks above do not return on failure, so the old locale is put back even after a
    // mismatch.
    QLocale::setDefault(saved);
}

TEST(TTextHelperQmlService, DurationsAndWords)
{
    // Expected texts are a text ID followed by its three slots. A slot still reading %2 or %3
    // received no argument, so the rows also pin how many values are filled in. The translator is
    // declared first so that it lives through the calls.
    quarn::testsupport::TIdTranslator translator;
    // 3725 is 1 * 3600 + 2 * 60 + 5, and 360000 stays 100 hours because this form has no days.
    // Whole minutes are rounded: 89 seconds give 1 and 90 give 2, but anything below 60 has its
    // own text. The short form moves to the larger unit only beyond the boundary: 3600 is still 60
    // minutes 0 seconds and 86400 still 24 hours 0 minutes. Colour codes need six hex digits, so
    // the five-digit one stays as written; an accepted code comes out in lower case, and an empty
    // text still gets its tag.
    expectHelperTexts({
        { [](auto& h) { return h.formatSecondsToShortHoursMinutesSecondsTimeString(3725); }, "01:02:05" },
        { [](auto& h) { return h.formatSecondsToShortHoursMinutesSecondsTimeString(360000); }, "100:00:00" },
        { [](auto& h) { return h.formatSecondsToMinutesTimeString(59); }, "time_less_than_one_minute %1 %2 %3" },
        { [](auto& h) { return h.formatSecondsToMinutesTimeString(89); }, "time_minutes 1 %2 %3" },
        { [](auto& h) { return h.formatSecondsToMinutesTimeString(90); }, "time_minutes 2 %2 %3" },
        { [](auto& h) { return h.formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(59); },
            "time_second_short 59 %2 %3" },
        { [](auto& h) { return h.formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(3600); },
            "time_minutes_and_seconds_short 60 0 %3" },
        { [](auto& h) { return h.formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(3660); },
            "time_hours_and_minutes_short 1 1 %3" },
        { [](auto& h) { return h.formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(86400); },
            "time_hours_and_minutes_short 24 0 %3" },
        { [](auto& h) { return h.formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(86460); },
            "time_days_hours_and_minutes_short 1 0 1" },
        { [](auto& h) { return h.capitalizeEachWordInString("magic  plate armor"); }, "Magic  Plate Armor" },
        { [](auto& h) { return h.capitalizeEachWordInString(""); }, "" },
        { [](auto& h) { return h.replaceColorCodingsWithHtmlTags("a {#FF0000|red} b {#00ff7f|green}"); },
            "a <font color=\"#ff0000\">red</font> b <font color=\"#00ff7f\">green</font>" },
        { [](auto& h) { return h.replaceColorCodingsWithHtmlTags("{#FF000|red}"); }, "{#FF000|red}" },
        { [](auto& h) { return h.replaceColorCodingsWithHtmlTags("{#123456|}{#abcdef|x}"); },
            "<font color=\"#123456\"></font><font color=\"#abcdef\">x</font>" },
    });
}

TEST(TTextHelperQmlService, DatesLocalAndInTheServerZone)
{
    // Read before the zone is overwritten, because the environment belongs to the whole process.
    const QByteArray savedZone = qgetenv("TZ");
    // With UTC as the local zone the expected local times equal the ones used to build the
    // timestamps, whatever machine runs the test.
    qputenv("TZ", "UTC");
    // The C library keeps its own copy of the zone data, and tzset makes it read TZ again after a
    // change.
    tzset();
    // One date on either side of the clock change: Berlin is two hours ahead of UTC in July and
    // one hour in January, so 10:00:09 becomes 12:00 CEST and 11:00:09 CET.
    const int summer = static_cast<int>(QDateTime(QDate(2024, 7, 1), QTime(10, 0, 9), Qt::UTC).toSecsSinceEpoch());
    const int winter = static_cast<int>(QDateTime(QDate(2024, 1, 1), QTime(10, 0, 9), Qt::UTC).toSecsSinceEpoch());
    // Past 2038 a timestamp no longer fits an int; it is read as unsigned.
    const int late = static_cast<int>(
        static_cast<uint>(QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch()));
    // The two methods have opposite defaults: formatDateTime shows seconds unless passed false,
    // the Berlin form leaves them out unless passed true. The late date is 4102444800 seconds,
    // which as an int is 4102444800 - 4294967296 = -192522496; a signed reading would land before
    // 1970.
    expectHelperTexts({
        { [=](auto& h) { return h.formatDateTime(summer); }, "2024-07-01, 10:00:09" },
        { [=](auto& h) { return h.formatDateTime(summer, false); }, "2024-07-01, 10:00" },
        { [=](auto& h) { return h.formatDateTime(late, false); }, "2100-01-01, 00:00" },
        { [=](auto& h) { return h.formatDateTimeWithTimeZoneBerlin(summer); }, "2024-07-01, 12:00 CEST" },
        { [=](auto& h) { return h.formatDateTimeWithTimeZoneBerlin(winter, true); }, "2024-01-01, 11:00:09 CET" },
    });
    qputenv("TZ", savedZone);
    tzset();
}

// Appearance types kept in a map, as the loaded asset would give them.
class TFixedAppearances : public quarn::appearances::TAppearancesManager {
public:
    // The key combines kind and id, so an object and an outfit may share a number. Adding the same
    // pair again replaces the earlier entry.
    void add(EAppearanceKind kind, uint16_t id, const QString& name, const QString& description)
    {
        TAppearanceType type;
        type.kind = kind;
        type.id = id;
        type.name = name;
        type.description = description;
        m_types[{ static_cast<int>(kind), id }] = type;
    }
    // at() throws for an unknown pair, so a caller has to ask hasAppearanceType first. The
    // reference points into the map and stays valid while the entry exists.
    const TAppearanceType& getAppearanceType(EAppearanceKind kind, uint16_t id) const override
    {
        return m_types.at({ static_cast<int>(kind), id });
    }
    bool hasAppearanceType(EAppearanceKind kind, uint16_t id) const override
    {
        return m_types.count({ static_cast<int>(kind), id }) > 0;
    }
    // Visits in key order, by kind and then by ascending id, and ends early once the callback
    // returns false.
    void forEachAppearanceType(const std::function<bool(const TAppearanceType&)>& callback) const override
    {
        for (const auto& entry : m_types)
            if (!callback(entry.second))
                return;
    }

private:
    std::map<std::pair<int, uint16_t>, TAppearanceType> m_types;
};

TEST(TAppearanceTypeHelperQmlService, ObjectNamesDescriptionsAndIds)
{
    auto appearances = std::make_shared<TFixedAppearances>();
    appearances->add(EAppearanceKind::OBJECT, 3031, "ember coin", "It glows faintly.");
    appearances->add(EAppearanceKind::OBJECT, 3050, "Ember Coin", "A second one of the same name.");
    appearances->add(EAppearanceKind::OUTFIT, 128, "wayfarer", "");
    const TAppearanceTypeHelperQmlService helper(appearances);

    // The stored name is "ember coin"; the helper returns it with each word capitalised.
    EXPECT_EQ(helper.getObjectAppearanceTypeNameForID(3031), QStringLiteral("Ember Coin"));
    // Ids are 16 bits wide in the manager: 3031 + 65536 = 68567 is cut back to 3031 and finds the
    // same object.
    EXPECT_EQ(helper.getObjectAppearanceTypeNameForID(3031 + 65536), QStringLiteral("Ember Coin"));
    EXPECT_EQ(helper.getObjectAppearanceTypeDescriptionForID(3031), QStringLiteral("It glows faintly."));
    // 128 exists only as an outfit, so an object lookup must not find it. An unknown id gives an
    // empty string, not the exception that at() would throw.
    EXPECT_EQ(helper.getObjectAppearanceTypeNameForID(128), QString());
    EXPECT_EQ(helper.getObjectAppearanceTypeDescriptionForID(9), QString());

    // Names match whole and regardless of case. Two objects share this name and the lower id is
    // expected, the one the manager visits first. An outfit's name, part of a name and an empty
    // name all give 0.
    const std::vector<std::pair<QString, int>> byName
        = { { "EMBER COIN", 3031 }, { "ember coin", 3031 }, { "wayfarer", 0 }, { "ember", 0 }, { "", 0 } };
    for (const auto& [name, id] : byName)
        EXPECT_EQ(helper.getObjectAppearanceTypeIDByName(name), id) << name.toStdString();
}

TEST(TClipboardHelperQmlService, JsonTravelsAsBase64)
{
    TClipboardHelperQmlService helper;
    // Mixes a string, an array, a nested object, a bool and a fraction; 300 does not fit into one
    // byte, so number widths are tested too.
    const QJsonObject preset { { "name", "Dusk Warden" }, { "ids", QJsonArray { 1, 2, 300 } },
        { "nested", QJsonObject { { "flag", true }, { "ratio", 0.5 } } } };
    const QString text = helper.convertJsonObjectToBase64String(preset);
    // The text carries no Base64 padding, and decoding has to accept it that way.
    EXPECT_FALSE(text.contains(QLatin1Char('=')));
    EXPECT_EQ(helper.convertBase64StringAsJsonObject(text), preset);

    // Unusable text gives an empty object and no error, so a caller recognises the failure by the
    // empty result.
    for (const QString& bad : { QString(), QStringLiteral("!!!"), QStringLiteral("AAAA"), QStringLiteral("gQ") })
        EXPECT_EQ(helper.convertBase64StringAsJsonObject(bad), QJsonObject()) << bad.toStdString();

    // The clipboard methods must agree with the plain conversions: the same text is stored, and
    // reading it back gives an equal object.
    helper.setJsonObjectAsBase64String(preset);
    EXPECT_EQ(helper.getTextFromClipboard(), text);
    EXPECT_EQ(helper.getBase64StringAsJsonObject(), preset);
}

class ItemModelHelper : public ::testing::Test {
protected:
    static constexpr int nameRole = Qt::UserRole + 1;
    static constexpr int levelRole = Qt::UserRole + 2;
    // A role with data but an empty name, to show that such a role is left out of the row maps.
    static constexpr int unnamedRole = Qt::UserRole + 3;

    void SetUp() override
    {
        // This replaces the model's default role names, so rows are known by these names alone.
        m_model.setItemRoleNames({ { nameRole, "name" }, { levelRole, "level" }, { unnamedRole, "" } });
        for (const auto& [name, level] : { std::pair { "Ilsa Korr", 12 }, std::pair { "Brannoc", 40 } }) {
            // appendRow hands the item to the model, which deletes it.
            auto* item = new QStandardItem();
            item->setData(QString::fromLatin1(name), nameRole);
            item->setData(level, levelRole);
            item->setData(7, unnamedRole);
            m_model.appendRow(item);
        }
    }

    QStandardItemModel m_model;
};

TEST_F(ItemModelHelper, ProxyReadsWholeRowsByRoleName)
{
    TAbstractItemModelHelper helper;
    auto* proxy = qobject_cast<THelperProxyModel*>(helper.wrapInHelperProxyModel(&m_model));
    ASSERT_NE(proxy, nullptr);
    // The source model is the proxy's parent and deletes it with itself, so the test does not
    // delete it.
    EXPECT_EQ(proxy->parent(), &m_model);
    EXPECT_EQ(QQmlEngine::objectOwnership(proxy), QQmlEngine::JavaScriptOwnership);

    // The index belongs to the source model, not to the proxy. Row 1 is the second entry appended
    // in SetUp.
    const QVariantMap row = proxy->sourceItemData(m_model.index(1, 0)).toMap();
    EXPECT_EQ(row.value("name").toString(), QStringLiteral("Brannoc"));
    EXPECT_EQ(row.value("level").toInt(), 40);
    EXPECT_FALSE(row.contains(""));
    EXPECT_EQ(proxy->sourceDataByName(m_model.index(0, 0), "level").toInt(), 12);
    // An unknown role name gives an invalid variant, as does a row number past the end, such as 5
    // in a model of two rows.
    EXPECT_FALSE(proxy->sourceDataByName(m_model.index(0, 0), "vocation").isValid());
    EXPECT_EQ(proxy->sourceItemDataByRowIndex(0).toMap().value("name").toString(), QStringLiteral("Ilsa Korr"));
    EXPECT_FALSE(proxy->sourceItemDataByRowIndex(5).isValid());

    // Position (0, 0) exists in both models, so without a check of the index's model the proxy
    // would return the wrong row.
    QStandardItemModel other(1, 1);
    EXPECT_FALSE(proxy->sourceItemData(other.index(0, 0)).isValid());
    EXPECT_FALSE(proxy->sourceItemData(QModelIndex()).isValid());
}

} // namespace
