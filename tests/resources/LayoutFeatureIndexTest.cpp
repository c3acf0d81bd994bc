// The feature index of docs/layout.md sends a maintainer to folders and files by name: each name it gives must be
// there, or the index has drifted from the tree.
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "QuarnBuildPaths.h"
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

} // namespace
