// Every text the program shows is a translation id resolved when it is shown: the English translation source must
// give each id the sources use a text, with the "%1"-style arguments its users fill, and the build must compile it
// beside the executable, where the program loads "client.en".
#include "config/HotkeyActionCatalogue.h"
#include "game/SpellTable.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <vector>
#include "QuarnBuildPaths.h"

namespace {

const QString translationSource = QStringLiteral(QUARN_SOURCE_DIR "/translations/client.en.ts");

// One place where a source names a translation id.
struct TTranslationUse {
    QString id;
    QString where;
    // How many arguments `.arg` calls right after the lookup fill; unknown for an id named in a table
    // (QT_TRID_NOOP) or chosen by a condition inside the lookup, whose arguments are filled elsewhere.
    std::optional<int> arguments;
};

// The source without its comments; string and character literals stay as they are.
QString withoutComments(const QString& source)
{
    QString result;
    result.reserve(source.size());
    QChar quote;
    for (int i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (!quote.isNull()) {
            result += c;
            if (c == QLatin1Char('\\') && i + 1 < source.size())
                result += source.at(++i);
            else if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            result += c;
        } else if (source.midRef(i, 2) == QLatin1String("//")) {
            while (i < source.size() && source.at(i) != QLatin1Char('\n'))
                ++i;
            result += QLatin1Char('\n');
        } else if (source.midRef(i, 2) == QLatin1String("/*")) {
            const int end = source.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? source.size() : end + 1;
            result += QLatin1Char(' ');
        } else {
            result += c;
        }
    }
    return result;
}

// The index after the parenthesis that closes the one at `open`.
int closingParenthesis(const QString& source, int open)
{
    int depth = 0;
    QChar quote;
    for (int i = open; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')') && --depth == 0) {
            return i + 1;
        }
    }
    return source.size();
}

// The arguments of one `.arg(...)` call: QString's several-strings form fills one placeholder per argument; the
// forms with a field width, base or fill character fill one.
int argumentsOfArgCall(const QString& inner)
{
    QStringList parts { QString() };
    int depth = 0;
    QChar quote;
    for (const QChar c : inner) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            --depth;
        } else if (c == QLatin1Char(',') && depth == 0) {
            parts << QString();
            continue;
        }
        parts.last() += c;
    }
    static const QRegularExpression formatArgument(
        QStringLiteral(R"(^\s*(-?\d+|'.'|QChar\(.*\)|QLatin1Char\(.*\))\s*$)"));
    for (int i = 1; i < parts.size(); ++i)
        if (formatArgument.match(parts.at(i)).hasMatch())
            return 1;
    return parts.size();
}

// Every id that `source` names: the string literals inside qsTrId, qtTrId and QT_TRID_NOOP.
std::vector<TTranslationUse> translationUses(const QString& source, const QString& where)
{
    static const QRegularExpression lookup(QStringLiteral(R"(\b(qsTrId|qtTrId|QT_TRID_NOOP)\s*\()"));
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    static const QRegularExpression onlyLiteral(QStringLiteral(R"(^\s*"[^"]*"\s*$)"));
    static const QRegularExpression argCall(QStringLiteral(R"(^\s*\.arg\s*\()"));
    const QString code = withoutComments(source);
    std::vector<TTranslationUse> uses;
    auto match = lookup.globalMatch(code);
    while (match.hasNext()) {
        const QRegularExpressionMatch call = match.next();
        const int end = closingParenthesis(code, call.capturedEnd() - 1);
        const QString inner = code.mid(call.capturedEnd(), end - 1 - call.capturedEnd());
        std::optional<int> arguments;
        if (call.captured(1) != QLatin1String("QT_TRID_NOOP") && onlyLiteral.match(inner).hasMatch()) {
            arguments = 0;
            int next = end;
            for (QRegularExpressionMatch arg = argCall.match(code.midRef(next)); arg.hasMatch();
                 arg = argCall.match(code.midRef(next))) {
                const int open = next + arg.capturedEnd() - 1;
                const int close = closingParenthesis(code, open);
                *arguments += argumentsOfArgCall(code.mid(open + 1, close - open - 2));
                next = close;
            }
        }
        auto literals = literal.globalMatch(inner);
        while (literals.hasNext()) {
            const int line = code.leftRef(call.capturedStart()).count(QLatin1Char('\n')) + 1;
            uses.push_back({ literals.next().captured(1), QStringLiteral("%1:%2").arg(where).arg(line), arguments });
        }
    }
    return uses;
}

std::vector<TTranslationUse> translationUsesInSources()
{
    std::vector<TTranslationUse> uses;
    const QString root = QStringLiteral(QUARN_SOURCE_DIR "/");
    for (const char* folder : { "src", "qml", "qmlcomponents" }) {
        QDirIterator it(root + QLatin1String(folder),
            { QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml"), QStringLiteral("*.js") },
            QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            for (TTranslationUse& use :
                translationUses(QString::fromUtf8(file.readAll()), it.filePath().mid(root.size())))
                uses.push_back(std::move(use));
        }
    }
    return uses;
}

// The ids the program builds from its tables when it shows them: each spell's name from its words, each hotkey
// action's label from its name (an action-button trigger names its bar and button with texts of its own).
std::vector<TTranslationUse> translationUsesOfTables()
{
    std::vector<TTranslationUse> uses;
    for (const auto& [id, spell] : quarn::game::buildSpellTable())
        uses.push_back({ QString::fromUtf8(quarn::game::spellNameTranslationId(spell.formulaRaw)),
            QStringLiteral("spell table: %1").arg(spell.formulaRaw), 0 });
    for (const auto& [name, action] : quarn::config::hotkeyActionCatalogue())
        if (action.type != quarn::config::actionButtonTriggeredActionType)
            uses.push_back({ QString::fromUtf8(quarn::config::hotkeyActionLabelId(name)),
                QStringLiteral("hotkey action catalogue: %1").arg(name), 0 });
    return uses;
}

// The English text of each id in a Qt Linguist source.
std::map<QString, QString> englishTexts(const QByteArray& document, QString& error)
{
    std::map<QString, QString> texts;
    QXmlStreamReader reader(document);
    QString id;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("message"))
            id = reader.attributes().value(QLatin1String("id")).toString();
        else if (reader.name() == QLatin1String("translation") && !texts.emplace(id, reader.readElementText()).second)
            error += QStringLiteral("\"%1\" has two texts\n").arg(id);
    }
    if (reader.hasError())
        error += reader.errorString();
    return texts;
}

// The placeholder numbers of a text ("%1", "%2", ...).
std::set<int> placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral(R"(%(\d{1,2}))"));
    std::set<int> numbers;
    auto match = placeholder.globalMatch(text);
    while (match.hasNext())
        numbers.insert(match.next().captured(1).toInt());
    return numbers;
}

// Texts given once and later completed with `.arg` where they are shown (a wait dialog's remaining time).
const std::set<QString> textsCompletedWhereShown
    = { QStringLiteral("login_wait_delay"), QStringLiteral("game_server_not_responding_delay") };

// One line per fault: an id without a text, a text whose placeholders are not %1 to %n, a lookup that fills another
// number of arguments than its text has, a text for an id that nothing uses.
QStringList translationFaults(const std::vector<TTranslationUse>& uses, const std::map<QString, QString>& texts)
{
    QStringList faults;
    std::set<QString> used;
    for (const TTranslationUse& use : uses) {
        used.insert(use.id);
        const auto text = texts.find(use.id);
        if (text == texts.end() || text->second.trimmed().isEmpty()) {
            faults << QStringLiteral("%1: \"%2\" has no English text").arg(use.where, use.id);
            continue;
        }
        const int count = int(placeholders(text->second).size());
        if (use.arguments && *use.arguments != count
            && !(*use.arguments == 0 && textsCompletedWhereShown.count(use.id)))
            faults << QStringLiteral("%1: \"%2\" is filled with %3 arguments, its text has %4")
                          .arg(use.where, use.id)
                          .arg(*use.arguments)
                          .arg(count);
    }
    for (const auto& [id, text] : texts) {
        const std::set<int> numbers = placeholders(text);
        if (!numbers.empty() && (*numbers.begin() != 1 || *numbers.rbegin() != int(numbers.size())))
            faults << QStringLiteral("\"%1\": the placeholders of \"%2\" do not count up from 1").arg(id, text);
        if (!used.count(id))
            faults << QStringLiteral("\"%1\" is not used by any source").arg(id);
    }
    return faults;
}

TEST(TranslationSourceTest, FindsTheIdsOfLookupsTablesAndConditionsWithTheArgumentsTheyFill)
{
    const QString source = QStringLiteral(R"(
        // qtTrId("in_a_comment")
        label.text = qtTrId("plain");
        tooltip = qsTrId("one_name").arg(name)
        title = qtTrId("zone_time").arg(time, zone).arg(QStringLiteral("x"));
        padded = qtTrId("padded").arg(minutes, 2, 10, QLatin1Char('0'));
        const char* const table[] = { QT_TRID_NOOP("in_a_table") };
        text: qsTrId(locked ? "when_locked"
                            : "when_open")
    )");
    const std::vector<TTranslationUse> uses = translationUses(source, QStringLiteral("x.qml"));
    std::map<QString, std::optional<int>> found;
    for (const TTranslationUse& use : uses)
        found.emplace(use.id, use.arguments);
    const std::map<QString, std::optional<int>> expected { { "plain", 0 }, { "one_name", 1 }, { "zone_time", 3 },
        { "padded", 1 }, { "in_a_table", std::nullopt }, { "when_locked", std::nullopt },
        { "when_open", std::nullopt } };
    EXPECT_EQ(found, expected);
    EXPECT_EQ(uses.back().where, "x.qml:8");
}

TEST(TranslationSourceTest, AMissingTextAMismatchedArgumentAndAnUnusedTextAreFaults)
{
    const std::vector<TTranslationUse> uses = { { "greeting", "a.cpp:1", 1 }, { "farewell", "a.cpp:2", 0 },
        { "count", "a.cpp:3", 2 }, { "tabled", "a.cpp:4", std::nullopt }, { "gap", "a.cpp:5", std::nullopt } };
    const std::map<QString, QString> texts = { { "greeting", "Hello %1" }, { "count", "%1 of %2" },
        { "tabled", "%1 things" }, { "gap", "%1 and %3" }, { "stale", "Old" } };
    EXPECT_EQ(translationFaults(uses, texts),
        QStringList({ "a.cpp:2: \"farewell\" has no English text",
            "\"gap\": the placeholders of \"%1 and %3\" do not count up from 1",
            "\"stale\" is not used by any source" }));

    const std::vector<TTranslationUse> mismatched = { { "greeting", "b.qml:7", 2 }, { "count", "b.qml:8", 0 } };
    const std::map<QString, QString> matching = { { "greeting", "Hello %1" }, { "count", "%1 of %2" } };
    EXPECT_EQ(translationFaults(mismatched, matching),
        QStringList({ "b.qml:7: \"greeting\" is filled with 2 arguments, its text has 1",
            "b.qml:8: \"count\" is filled with 0 arguments, its text has 2" }));
}

TEST(TranslationSourceTest, EveryIdOfTheSourcesHasAnEnglishTextWithItsArguments)
{
    QFile file(translationSource);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString error;
    const std::map<QString, QString> texts = englishTexts(file.readAll(), error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    std::vector<TTranslationUse> uses = translationUsesInSources();
    // The program names hundreds of ids; a scan that finds few has lost its way.
    ASSERT_GT(uses.size(), 500u);
    const std::vector<TTranslationUse> tableUses = translationUsesOfTables();
    uses.insert(uses.end(), tableUses.begin(), tableUses.end());
    const QStringList faults = translationFaults(uses, texts);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST(TranslationSourceTest, TheBuiltTranslationBesideTheExecutableGivesTheEnglishTexts)
{
    QFile file(translationSource);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString error;
    const std::map<QString, QString> texts = englishTexts(file.readAll(), error);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
    for (const auto& [id, text] : texts)
        EXPECT_EQ(translator.translate(nullptr, id.toUtf8().constData()), text) << id.toStdString();
}

// Slips of typing that a player reads: a capital inside a word that starts in lower case and goes on in lower case
// ("heAlth", where a name like "macOS" ends in capitals) and a word written twice ("not not").
TEST(TranslationSourceTest, EnglishTextsHaveNoStrayCapitalsOrDoubledWords)
{
    QFile file(translationSource);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString error;
    const std::map<QString, QString> texts = englishTexts(file.readAll(), error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QRegularExpression slip(QStringLiteral("\\b[a-z]+[A-Z][a-z]\\w*\\b|\\b(\\w+) \\1\\b"));
    ASSERT_TRUE(slip.match(QStringLiteral("Player show heAlth")).hasMatch());
    ASSERT_TRUE(slip.match(QStringLiteral("could not not be")).hasMatch());
    ASSERT_FALSE(slip.match(QStringLiteral("Quarn for macOS")).hasMatch());
    for (const auto& [id, text] : texts)
        EXPECT_FALSE(slip.match(text).hasMatch()) << id.toStdString() << ": " << text.toStdString();
}

} // namespace
