// The About dialog of the options with the installation's licence texts.
#include "gamewindow/options/TAboutDialogController.h"

#include "client/QmlModuleRegistration.h"
#include "gamewindow/dialogframework/TEditTextController.h"
#include "shared/QuarnInstallationNames.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TIdTranslator.h"
#include "support/TLogMessageCollector.h"
#include "support/TTemporaryInstallation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include "QuarnBuildPaths.h"

using namespace quarn;
using gamewindow::TAboutDialogController;

// The kinds 0 and 4 lie directly outside the known range of 1 to 3 and give an empty text instead
// of a neighbour's name.
TEST(AboutDialog, TheOperatingSystemKindNamesItsText)
{
    const struct {
        int kind;
        QString expected;
    } cases[] = { { 1, qtTrId("aboutdialog_windows") }, { 2, qtTrId("aboutdialog_macosx") },
        { 3, qtTrId("aboutdialog_linux") }, { 0, QString() }, { 4, QString() } };
    for (const auto& testCase : cases)
        EXPECT_EQ(TAboutDialogController::operatingSystemNameOf(testCase.kind), testCase.expected) << testCase.kind;
}

TEST(AboutDialog, ShowsTheVersionOpensTheHomePageAndTheLicenceTexts)
{
    // The licence texts' dialog shows the object picture through the module's types.
    client::registerQmlComponentTypes();
    testsupport::TIdTranslator translator;
    // Listens before the engine and the dialogs exist, so a warning from loading either dialog's
    // QML document is caught as well. The check at the end covers the whole run.
    testsupport::TLogMessageCollector warnings({ QtWarningMsg, QtCriticalMsg });
    testsupport::TTemporaryInstallation installation;
    auto files = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
        QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    // The helper returns the directory within the installation's base path, but writeFile takes a
    // path relative to that base, hence the conversion. The file has to exist before the licences
    // dialog is opened, which gathers the texts.
    installation.writeFile(
        QDir(installation.basePath()).relativeFilePath(files->getLicencesDirectory().filePath("a.txt")),
        "Licence of the sound library");
    QQmlEngine engine;
    QQuickItem parent;
    TAboutDialogController about(&engine, &parent, files);
    std::vector<int> published;
    QObject::connect(&about, &TAboutDialogController::publishGameAction,
        [&published](const std::shared_ptr<input::IGameAction>& action) { published.push_back(action->getType()); });

    EXPECT_EQ(about.quarnVersion(), quarn::shared::clientVersion + "." + quarn::shared::buildNumber);
    about.showDialog();
    // A guarded pointer turns null when its item is deleted. A plain address could be given to the
    // new item again and make the comparison below fail by chance.
    QPointer<QQuickItem> first = about.getQmlItem();
    about.showDialog();
    QCoreApplication::processEvents();
    ASSERT_TRUE(about.getQmlItem());
    EXPECT_NE(about.getQmlItem(), first.data()) << "shown anew";

    about.requestOpenWebsite();
    EXPECT_EQ(published, std::vector<int> { 175 });
    about.requestShowLicensesDialog();
    const gamewindow::TEditTextUIData& licences = about.licencesDialog().uiData();
    EXPECT_TRUE(licences.editText.contains("Licence of the sound library"));
    EXPECT_FALSE(licences.textIsEditable);
    // Closing the About dialog takes the licences dialog opened from it along; neither may keep
    // its item.
    about.requestClose();
    EXPECT_FALSE(about.getQmlItem());
    EXPECT_FALSE(about.licencesDialog().getQmlItem());
    EXPECT_EQ(warnings.text(), QString());
}

// The licence texts that the scripts lay into the installation name every third-party component the program links or
// draws with, each with the licence that the copyright file of its Debian package names.
TEST(AboutDialog, TheLicenceTextsNameEachComponentWithTheLicenceOfItsDebianPackage)
{
    QFile file(QStringLiteral(QUARN_SOURCE_DIR "/licences/third-party.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());

    // Captures the licence's name and the package. A line "  Licence: Zlib (Debian package
    // zlib1g)" would give "Zlib" and "zlib1g"; words between "Licence" and the colon are allowed.
    // The multiline option makes ^ and $ match at each line, not only at the ends of the text.
    const QRegularExpression named(
        QStringLiteral("^  Licence[^:\\n]*: (.+) \\(Debian package (\\S+)\\)$"), QRegularExpression::MultilineOption);
    QSet<QString> packages;
    for (auto matches = named.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const QString package = match.captured(2);
        QFile copyright(QStringLiteral("/usr/share/doc/%1/copyright").arg(package));
        ASSERT_TRUE(copyright.open(QIODevice::ReadOnly)) << package.toStdString();
        const QStringList lines = QString::fromUtf8(copyright.readAll()).split(QLatin1Char('\n'));
        // Compares whole lines: "License: GPL-2+" in the package does not satisfy a text that says
        // "GPL-2".
        EXPECT_TRUE(lines.contains(QStringLiteral("License: ") + match.captured(1)))
            << package.toStdString() << " does not name " << match.captured(1).toStdString();
        packages.insert(package);
    }

    // libzip's copyright file gives its licence without a name.
    const struct {
        const char* component;
        const char* package;
    } components[] = { { "Qt 5.15: Qt Core", "libqt5core5a" }, { "Qt 5.15: Qt QML and Qt Quick", "libqt5quick5" },
        { "Qt 5.15: Qt Quick Controls 2", "libqt5quickcontrols2-5" },
        { "Qt 5.15: Qt Graphical Effects", "qml-module-qtgraphicaleffects" },
        { "Qt 5.15: Qt Quick Dialogs", "qml-module-qtquick-dialogs" }, { "DejaVu fonts", "fonts-dejavu-core" },
        { "Font Awesome", "fonts-font-awesome" }, { "Crypto++", "libcrypto++8" },
        { "Protocol Buffers", "libprotobuf32" }, { "Easylogging++", "libeasyloggingpp-dev" }, { "zlib", "zlib1g" },
        { "SFML", "libsfml-audio2.5" }, { "OpenAL Soft", "libopenal1" }, { "libFLAC", "libflac12" },
        { "libvorbis", "libvorbis0a" }, { "libogg", "libogg0" }, { "Boost", "libboost1.74-dev" },
        { "liblzma", "liblzma5" }, { "libzip", nullptr } };
    for (const auto& entry : components) {
        const QString component = QString::fromUtf8(entry.component);
        // The name has to begin a line, either the first of the text or one after a line break, so
        // a mention in the middle of a sentence does not count.
        EXPECT_TRUE(text.startsWith(component) || text.contains(QStringLiteral("\n") + component)) << entry.component;
        if (entry.package) {
            EXPECT_TRUE(packages.contains(QString::fromUtf8(entry.package))) << entry.component;
        }
    }
}
