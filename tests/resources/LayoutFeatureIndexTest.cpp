// The feature index of docs/layout.md sends a maintainer to folders and files by name: each name it gives must be
// there, and each folder of the game window must have its row, or the index has drifted from the tree. Its row of
// the shared level also draws the line that the game window's folders keep to.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>

#include "QuarnBuildPaths.h"
#include <map>
#include <set>
#include <vector>

namespace {

const QString sourceDir = QStringLiteral(QUARN_SOURCE_DIR);

// Where a column's names lead: each is looked for under each base in turn, followed by one of the suffixes (the
// wiring and world columns name files by their stem). In the other columns a file's name, capitalised or with an
// extension, lies in the folder named before it in the same cell.
struct TColumn {
    QStringList bases;
    QStringList suffixes = { "" };
    bool namesFiles = false;
};

const std::vector<TColumn> columns = {
    { { "src/" } },
    { { "src/gamesession/wiring/" }, { "Wiring.cpp" }, true },
    { { "src/gamewindow/", "src/" } },
    { { "qml/", "" } },
    { { "tests/" } },
    { { "tests/gamewindowui/", "tests/" } },
    { { "tests/clientworldui/", "tests/testworld/" }, { "WorldTest.cpp", "Test.cpp" }, true },
};

// The endings a file's name may leave out.
const QStringList fileEndings = { "", ".h", ".cpp", ".qml" };

bool exists(const QString& path)
{
    if (!path.contains('*'))
        return QFileInfo::exists(sourceDir + '/' + path);
    const QFileInfo pattern(sourceDir + '/' + path);
    return !QDir(pattern.path()).entryList({ pattern.fileName() }, QDir::Files).isEmpty();
}

// The names of one cell that lead nowhere.
QStringList missingNames(const QString& cell, const TColumn& column)
{
    QStringList missing;
    QString folder;
    static const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
    for (auto match = quoted.globalMatch(cell); match.hasNext();) {
        const QString name = match.next().captured(1);
        const bool isFile = !column.namesFiles && (name.front().isUpper() || name.contains('.'));
        bool found = false;
        if (name.startsWith(QLatin1String("tests/")) || name.startsWith(QLatin1String("src/"))) {
            found = exists(name);
        } else if (isFile && !folder.isEmpty()) {
            for (const QString& ending : fileEndings)
                found = found || exists(folder + name + ending);
        } else {
            for (const QString& base : column.bases) {
                for (const QString& suffix : column.suffixes)
                    if (!found && exists(base + name + suffix)) {
                        found = true;
                        folder = base + name + (name.endsWith('/') ? "" : "/");
                    }
            }
        }
        if (!found)
            missing << name;
    }
    return missing;
}

TEST(LayoutFeatureIndex, EveryFolderAndFileTheTableNamesExists)
{
    QFile layout(sourceDir + QStringLiteral("/docs/layout.md"));
    ASSERT_TRUE(layout.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(layout.readAll()).split('\n');
    const int header = lines.indexOf(QRegularExpression(QStringLiteral("^\\| feature \\|.*")));
    ASSERT_GE(header, 0) << "docs/layout.md has no feature table";
    int rows = 0;
    for (int line = header + 2; line < lines.size() && lines[line].startsWith('|'); ++line, ++rows) {
        const QStringList cells = lines[line].split('|');
        ASSERT_EQ(cells.size(), static_cast<int>(columns.size()) + 3) << lines[line].toStdString();
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const QString cell = cells[static_cast<int>(column) + 2];
            EXPECT_EQ(missingNames(cell, columns[column]).join(", ").toStdString(), "")
                << cells[1].trimmed().toStdString() << ", column " << column + 2 << ": " << cell.toStdString();
        }
    }
    EXPECT_GT(rows, 30);
}

// A folder of the game window that no row names is one a maintainer cannot find from the index.
TEST(LayoutFeatureIndex, EveryFolderOfTheWindowHasARow)
{
    QFile layout(sourceDir + QStringLiteral("/docs/layout.md"));
    ASSERT_TRUE(layout.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(layout.readAll()).split('\n');
    const int header = lines.indexOf(QRegularExpression(QStringLiteral("^\\| feature \\|.*")));
    ASSERT_GE(header, 0) << "docs/layout.md has no feature table";
    QSet<QString> named;
    static const QRegularExpression quoted(QStringLiteral("`(?:gamewindow/)?([^`/(]+)/?`"));
    for (int line = header + 2; line < lines.size() && lines[line].startsWith('|'); ++line) {
        const QStringList cells = lines[line].split('|');
        if (cells.size() > 4)
            for (auto match = quoted.globalMatch(cells[4]); match.hasNext();)
                named.insert(match.next().captured(1));
    }
    QStringList unnamed;
    for (const QString& folder :
        QDir(sourceDir + QStringLiteral("/src/gamewindow")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!named.contains(folder))
            unnamed << folder;
    EXPECT_EQ(unnamed.join(", ").toStdString(), "") << "folders of src/gamewindow that no row of the index names";
}

// The game window's feature folders stand alone: a file of src/gamewindow includes, from the rest of the window,
// only its own folder and the shared level (the folders that the index's row "the shared level" names), and the
// shared level includes no feature. A stray include is named with its file, line and text.
const QString windowDir = sourceDir + QStringLiteral("/src/gamewindow/");

// The folders of the shared level, "" for the window's root, as the feature index's row names them in its column of
// window controllers.
QSet<QString> sharedLevel()
{
    QFile layout(sourceDir + QStringLiteral("/docs/layout.md"));
    if (!layout.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
    for (const QString& line : QString::fromUtf8(layout.readAll()).split('\n')) {
        const QStringList cells = line.split('|');
        if (cells.size() < 5 || !cells[1].trimmed().startsWith(QLatin1String("the shared level")))
            continue;
        QSet<QString> folders;
        for (auto match = quoted.globalMatch(cells[4]); match.hasNext();) {
            QString name = match.next().captured(1);
            if (name == QLatin1String("gamewindow/"))
                folders.insert(QString());
            else if (QFileInfo(windowDir + name).isDir())
                folders.insert(name);
        }
        return folders;
    }
    return {};
}

// The folder of a path below src/gamewindow: its first part, or "" for a file of the root.
QString folderOf(const QString& path)
{
    const int slash = path.indexOf('/');
    return slash < 0 ? QString() : path.left(slash);
}

struct TInclude {
    QString file;
    int line;
    QString text;
    QString from;
    QString to;
};

// Every include of one folder of the window by a file of another.
std::vector<TInclude> includesAcrossFolders()
{
    std::vector<TInclude> found;
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"gamewindow/([^\"]+)\""));
    QDirIterator files(windowDir, { "*.h", "*.cpp" }, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = path.mid(windowDir.size());
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream stream(&file);
        for (int number = 1; !stream.atEnd(); ++number) {
            const QString text = stream.readLine();
            const auto match = include.match(text);
            if (!match.hasMatch())
                continue;
            const QString from = folderOf(relative);
            const QString to = folderOf(match.captured(1));
            if (from != to)
                found.push_back({ QStringLiteral("src/gamewindow/") + relative, number, text.trimmed(), from, to });
        }
    }
    return found;
}

QString named(const QString& folder)
{
    return folder.isEmpty() ? QStringLiteral("the root") : folder;
}

TEST(FeatureFolderIncludes, AFolderIncludesOnlyItselfAndTheSharedLevel)
{
    const QSet<QString> shared = sharedLevel();
    ASSERT_FALSE(shared.isEmpty()) << "docs/layout.md's feature index has no row \"the shared level\" naming folders";
    QStringList stray;
    for (const TInclude& include : includesAcrossFolders())
        if (!shared.contains(include.to))
            stray << QStringLiteral("%1:%2: %3 (%4 includes the feature %5)")
                         .arg(include.file)
                         .arg(include.line)
                         .arg(include.text, named(include.from), named(include.to));
    stray.sort();
    EXPECT_EQ(stray.join('\n').toStdString(), "") << stray.size() << " includes lead into another feature";
}

// The shared level builds on itself in one direction, so that each of its folders can be read from the ones below.
TEST(FeatureFolderIncludes, TheSharedLevelHasNoLoop)
{
    const QSet<QString> shared = sharedLevel();
    std::map<QString, std::set<QString>> uses;
    for (const TInclude& include : includesAcrossFolders())
        if (shared.contains(include.from) && shared.contains(include.to))
            uses[include.from].insert(include.to);
    // A folder lies on a loop when it reaches itself.
    QStringList looping;
    for (const QString& start : shared) {
        std::set<QString> reached;
        std::vector<QString> next(uses[start].begin(), uses[start].end());
        while (!next.empty()) {
            const QString folder = next.back();
            next.pop_back();
            if (!reached.insert(folder).second)
                continue;
            for (const QString& further : uses[folder])
                next.push_back(further);
        }
        if (reached.count(start))
            looping << named(start);
    }
    looping.sort();
    EXPECT_EQ(looping.join(", ").toStdString(), "");
}

} // namespace
