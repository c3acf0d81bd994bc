/*
 * Tests the list model templates through the signals they send and the rows they end with. Short
 * texts such as "1a 2b" stand for lists: records() turns them into rows for setElements,
 * TRowSignalLog writes down what the model announces, and text() turns the rows back for
 * comparison. The simple model replaces by position, while the partial-update model merges by
 * identifier and runs through one table with two notions of equality. In the update tests an item
 * model tester watches along and aborts when the signals do not fit the rows.
 */
#include "shared/TPartialUpdateVectorAbstractListModel.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

namespace listmodeltemplates {

struct TRecord {
    int id = 0;
    QString name;
    // Shown by no role.
    int weight = 0;

    // weight counts here although no role shows it, so a record that differs in weight alone is a
    // changed one.
    bool operator==(const TRecord& other) const
    {
        return id == other.id && name == other.name && weight == other.weight;
    }
};

// Stands in the namespace of TRecord, where argument-dependent lookup from a template can find it.
int rowIdentifier(const TRecord& record) { return record.id; }

struct TIdLess {
    bool operator()(const TRecord& left, const TRecord& right) const { return left.id < right.id; }
};
// Treats a renamed record as unchanged, so a merge with it keeps the old row: 2a stays when 2b
// arrives.
struct TIdOnlyEqual {
    bool operator()(const TRecord& left, const TRecord& right) const { return left.id == right.id; }
};

constexpr int NameRole = Qt::UserRole + 1;

template <class Base> class TRecordModel : public Base {
public:
    QHash<int, QByteArray> roleNames() const override { return { { NameRole, "name" } }; }

protected:
    QVariant dataForElement(const TRecord& record, int role) const override
    {
        return role == NameRole ? QVariant(record.name) : QVariant();
    }
};

using TSimpleModel = TRecordModel<shared::TSimpleVectorAbstractListModel<TRecord>>;
// The one-argument form: order by identifier, a row changes when its whole record does.
using TWholeRecordModel = TRecordModel<shared::TPartialUpdateVectorAbstractListModel<TRecord>>;
using TIdentifierOnlyModel
    = TRecordModel<shared::TPartialUpdateVectorAbstractListModel<TRecord, TIdLess, TIdOnlyEqual>>;

// Writes down the row signals of a model in order: "+2-4" inserted rows 2 to 4, "-1-1" removed row 1,
// "~0-3" changed rows 0 to 3 (an empty role list, i.e. all roles, is required).
class TRowSignalLog {
public:
    // The lambdas hold this while the connections belong to the model, so the log must not be
    // destroyed before the model has sent its last row signal. Make it after the first fill, or
    // that fill is logged too.
    explicit TRowSignalLog(QAbstractItemModel& model)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
            [this](const QModelIndex&, int first, int last) { add('+', first, last); });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model,
            [this](const QModelIndex&, int first, int last) { add('-', first, last); });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
            [this](const QModelIndex& from, const QModelIndex& to, const QVector<int>& roles) {
                add('~', from.row(), to.row());
                // The extra word makes the comparison with the expected signals fail.
                if (!roles.isEmpty())
                    events << QStringLiteral("roles!");
            });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &model, [this] { events << "reset"; });
    }

    QString take()
    {
        const QString text = events.join(' ');
        events.clear();
        return text;
    }

private:
    void add(char kind, int first, int last) { events << QStringLiteral("%1%2-%3").arg(kind).arg(first).arg(last); }

    QStringList events;
};

std::vector<TRecord> records(const QString& text)
{
    // "1a 3b" is the record 1 named "a" and the record 3 named "b".
    std::vector<TRecord> result;
    // The last character is the name and the rest the number, so 12b is record 12. Skipping empty
    // parts makes an empty text an empty list instead of a record with number 0.
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
        result.push_back({ word.left(word.size() - 1).toInt(), word.right(1) });
    return result;
}

QString text(const std::vector<TRecord>& rows)
{
    QStringList words;
    for (const auto& row : rows)
        words << QString::number(row.id) + row.name;
    return words.join(' ');
}

// Reads the rows as a view does, through index() and data(), where text() is given the stored
// records.
template <class Model> QString namesShownByData(const Model& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.data(model.index(row), NameRole).toString();
    return names.join(' ');
}

struct TSimpleCase {
    const char* before;
    const char* after;
    const char* signalsExpected;
    int countChanges;
};

TEST(TSimpleVectorAbstractListModel, ReplacesAtTheEndAndAnnouncesCommonRowsOnly)
{
    // Rows are added or removed at the end first, then the rows common to both lists are announced
    // as one changed range: going from five rows to two gives -2-4 and then ~0-1. Lists of equal
    // length send no count change.
    const TSimpleCase cases[] = {
        { "", "", "", 0 },
        { "", "1a 2a 3a", "+0-2", 1 },
        { "1a 2a 3a 4a 5a", "1b 2b", "-2-4 ~0-1", 1 },
        { "1a 2a", "1b 2b 3b 4b 5b", "+2-4 ~0-1", 1 },
        { "1a 2a 3a", "7c 8c 9c", "~0-2", 0 },
        { "1a 2a 3a", "", "-0-2", 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        TSimpleModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setElements(records(c.before));
        TRowSignalLog log(model);
        QSignalSpy countChanged(&model, &shared::TVectorListModelBase::rowCountChanged);
        model.setElements(records(c.after));
        EXPECT_EQ(log.take(), c.signalsExpected);
        EXPECT_EQ(countChanged.count(), c.countChanges);
        EXPECT_EQ(text(model.getElements()), c.after);
        EXPECT_EQ(model.property("count").toInt(), static_cast<int>(records(c.after).size()));
    }
}

TEST(TSimpleVectorAbstractListModel, RowsPastTheEndAndOtherRolesAreEmpty)
{
    TSimpleModel model;
    model.setElements(records("4x"));
    EXPECT_EQ(model.data(model.index(0), NameRole).toString(), "x");
    EXPECT_FALSE(model.data(model.index(0), NameRole + 1).isValid());
    // Row 1 does not exist, so index() gives an invalid index, and data() must answer that with an
    // empty value.
    EXPECT_FALSE(model.data(model.index(1), NameRole).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), NameRole).isValid());
    // The list is flat: a row has no rows below it.
    EXPECT_EQ(model.rowCount(model.index(0)), 0);
}

TEST(TSimpleVectorAbstractListModel, CountFollowsAReset)
{
    // A model that resets itself (as a derived model may) still tells QML its count.
    struct TResettingModel : TSimpleModel {
        void clearAll()
        {
            // The change must lie between the begin and end calls. The count signal has to come
            // from the reset itself, since setElements plays no part in it.
            beginResetModel();
            m_elements.clear();
            endResetModel();
        }
    } model;
    model.setElements(records("1a 2a"));
    QSignalSpy countChanged(&model, &shared::TVectorListModelBase::rowCountChanged);
    model.clearAll();
    EXPECT_EQ(countChanged.count(), 1);
    EXPECT_EQ(model.property("count").toInt(), 0);
}

// The resulting rows can differ from the new list: a merge into a filled model ends in identifier
// order, and with identifier-only equality a matching row keeps its old record.
struct TMergeCase {
    const char* name;
    const char* before;
    const char* after;
    // Signals and resulting rows with an identifier-only Equal, then with a whole-record Equal.
    const char* identifierOnlySignals;
    const char* identifierOnlyRows;
    const char* wholeRecordSignals;
    const char* wholeRecordRows;
};

// The new list is merged in identifier order. For "interleaved", 1 is removed and 2 inserted in
// row 0, 3 matches in row 1, 5 is removed and 6 inserted in row 2, 7 matches and 8 is appended.
// Inserts into a filled model are announced one by one, but leftover old rows go as one range,
// such as -2-3. In the last entry the old rows are unsorted, because an empty model takes a list
// as it comes: 1 and 2 both go in front of 3, and the three old rows are then removed together.
const TMergeCase mergeCases[] = {
    { "empty to full", "", "3a 1a 2a", "+0-2", "3a 1a 2a", "+0-2", "3a 1a 2a" },
    { "full to empty", "1a 2a 3a", "", "-0-2", "", "-0-2", "" },
    { "empty to empty", "", "", "", "", "", "" },
    { "unchanged", "1a 2a 3a", "1a 2a 3a", "", "1a 2a 3a", "", "1a 2a 3a" },
    { "insert", "1a 3a", "1a 2a 3a", "+1-1", "1a 2a 3a", "+1-1", "1a 2a 3a" },
    { "insert in front", "2a 3a", "1a 2a 3a", "+0-0", "1a 2a 3a", "+0-0", "1a 2a 3a" },
    { "append", "1a 2a", "1a 2a 3a 4a", "+2-2 +3-3", "1a 2a 3a 4a", "+2-2 +3-3", "1a 2a 3a 4a" },
    { "remove", "1a 2a 3a", "1a 3a", "-1-1", "1a 3a", "-1-1", "1a 3a" },
    { "remove the tail", "1a 2a 3a 4a", "1a 2a", "-2-3", "1a 2a", "-2-3", "1a 2a" },
    { "change", "1a 2a 3a", "1a 2b 3a", "", "1a 2a 3a", "~1-1", "1a 2b 3a" },
    { "interleaved", "1a 3a 5a 7a", "2b 3b 6b 7a 8b", "-0-0 +0-0 -2-2 +2-2 +4-4", "2b 3a 6b 7a 8b",
        "-0-0 +0-0 ~1-1 -2-2 +2-2 +4-4", "2b 3b 6b 7a 8b" },
    { "unordered new list", "1a 2a 3a", "3b 1a 4a", "-1-1 +2-2", "1a 3a 4a", "-1-1 ~1-1 +2-2", "1a 3b 4a" },
    { "reversed", "1a 2a 3a", "3a 2a 1a", "", "1a 2a 3a", "", "1a 2a 3a" },
    // Differences in front of an equal tail, and old rows out of order that end like the new list.
    { "removal and insert before an equal tail", "1a 2a 4a 5a 6a", "1a 3a 4a 5a 6a", "-1-1 +1-1", "1a 3a 4a 5a 6a",
        "-1-1 +1-1", "1a 3a 4a 5a 6a" },
    { "changes before an equal tail", "1a 2a 3a 4a", "1a 2b 3b 4a", "", "1a 2a 3a 4a", "~1-1 ~2-2", "1a 2b 3b 4a" },
    { "unordered rows ending like the new list", "3a 1a 2a", "1a 2a", "+0-0 +1-1 -2-4", "1a 2a", "+0-0 +1-1 -2-4",
        "1a 2a" },
};

template <class Model> void runMergeCase(const TMergeCase& c, const char* signalsExpected, const char* rowsExpected)
{
    Model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setElements(records(c.before));
    TRowSignalLog log(model);
    QSignalSpy countChanged(&model, &shared::TVectorListModelBase::rowCountChanged);
    model.setElements(records(c.after));
    EXPECT_EQ(log.take(), signalsExpected);
    EXPECT_EQ(text(model.getElements()), rowsExpected);
    QStringList names;
    for (const auto& row : records(rowsExpected))
        names << row.name;
    EXPECT_EQ(namesShownByData(model), names.join(' '));
    // One count change per row insertion or removal, none for a changed row.
    const QString events = QString(signalsExpected);
    // A minus also joins the two row numbers, so it marks a removal just at the start or after a
    // blank: "-1-1 +1-1" holds one removal and one insertion, hence two count changes.
    EXPECT_EQ(countChanged.count(), events.count('+') + events.count(QRegularExpression("(^| )-")));
    EXPECT_EQ(model.property("count").toInt(), model.rowCount());
}

TEST(TPartialUpdateVectorAbstractListModel, MergesByIdentifierWithIdentifierOnlyEqual)
{
    for (const auto& c : mergeCases) {
        SCOPED_TRACE(c.name);
        runMergeCase<TIdentifierOnlyModel>(c, c.identifierOnlySignals, c.identifierOnlyRows);
    }
}

TEST(TPartialUpdateVectorAbstractListModel, MergesByIdentifierWithWholeRecordEqual)
{
    for (const auto& c : mergeCases) {
        SCOPED_TRACE(c.name);
        runMergeCase<TWholeRecordModel>(c, c.wholeRecordSignals, c.wholeRecordRows);
    }
}

TEST(TPartialUpdateVectorAbstractListModel, TellsWhetherAListDiffers)
{
    TWholeRecordModel whole;
    TIdentifierOnlyModel identifierOnly;
    EXPECT_FALSE(whole.isDifferentFrom({}));
    EXPECT_TRUE(whole.isDifferentFrom(records("1a")));
    whole.setElements(records("1a 2a"));
    identifierOnly.setElements(records("1a 2a"));
    EXPECT_FALSE(whole.isDifferentFrom(records("1a 2a")));
    EXPECT_TRUE(whole.isDifferentFrom(records("1a")));
    EXPECT_TRUE(whole.isDifferentFrom(records("1a 2a 3a")));
    // Order counts in this comparison, although merging the reversed list would change no row.
    EXPECT_TRUE(whole.isDifferentFrom(records("2a 1a")));
    EXPECT_TRUE(whole.isDifferentFrom(records("1a 2b")));
    EXPECT_FALSE(identifierOnly.isDifferentFrom(records("1a 2b")));
    EXPECT_TRUE(identifierOnly.isDifferentFrom(records("1a 3a")));
}

TEST(TPartialUpdateVectorAbstractListModel, ManyRandomUpdatesEndInTheNewRecordsInIdentifierOrder)
{
    // Lists with duplicate-free identifiers in any order: after the merge the rows hold exactly the new
    // records, sorted, whatever the rows were before.
    TWholeRecordModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The fixed seed repeats the same lists on each run. The upper bits are used because the low
    // bits of such a generator repeat after short cycles.
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int round = 0; round < 200; ++round) {
        std::vector<TRecord> list;
        for (int id = 0; id < 40; ++id)
            if (next() % 3 == 0)
                list.push_back({ id, QString(QChar('a' + static_cast<int>(next() % 3))) });
        std::vector<TRecord> shuffled = list;
        // Swaps each place, from the last down, with a random one at or before it. list itself
        // stays in ascending identifier order and serves as the expected result.
        for (size_t i = shuffled.size(); i > 1; --i)
            std::swap(shuffled[i - 1], shuffled[next() % i]);
        const bool wasEmpty = model.rowCount() == 0;
        model.setElements(shuffled);
        // From an empty model the list is taken as it comes.
        EXPECT_EQ(text(model.getElements()), text(wasEmpty ? shuffled : list)) << "round " << round;
    }
}

// Announces a new name with its role alone, and takes a change that no role shows without a signal.
class TRoleAwareModel : public TWholeRecordModel {
protected:
    // Without a value the row is replaced silently; with one, dataChanged carries just these
    // roles. A change that a role does show must not return nullopt, or views keep the old text.
    std::optional<QVector<int>> announcedRoles(const TRecord& oldRow, const TRecord& newRow) const override
    {
        if (oldRow.name == newRow.name)
            return std::nullopt;
        return QVector<int> { NameRole };
    }
};

TEST(TPartialUpdateVectorAbstractListModel, AnnouncesOnlyTheRolesItIsToldOf)
{
    TRoleAwareModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setElements(records("1a 2a 3a"));
    std::vector<QVector<int>> announced;
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
        [&announced](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) { announced.push_back(roles); });

    std::vector<TRecord> heavier = records("1a 2a 3a");
    // The whole record now differs, so the merge does see a change, but the name is the same and
    // no signal may follow.
    heavier[1].weight = 5;
    model.setElements(heavier);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(model.getElements()[1].weight, 5) << "the row still takes the new record";

    model.setElements(records("1a 2b 3a"));
    // Stops the test on a wrong count, as announced[0] below needs an entry.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], QVector<int> { NameRole });
    EXPECT_EQ(namesShownByData(model), "a b a");
}

} // namespace listmodeltemplates
