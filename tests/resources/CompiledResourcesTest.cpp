// The QML documents, the components' module directory and the built-in
// configuration are compiled into the program; every document found in the
// resources must load, and the engine must find each one's compiled unit.
#include "client/QmlModuleRegistration.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtQml/qqmlprivate.h>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

QStringList qmlDocumentsInResources()
{
    QStringList documents;
    for (const QString& root : { QStringLiteral(":/qml"), QStringLiteral(":/qmlcomponents") }) {
        QDirIterator it(root, { QStringLiteral("*.qml") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            documents << it.next();
    }
    return documents;
}

bool isSingleton(const QString& document)
{
    QFile file(document);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("pragma Singleton");
}

// Registered after the program's own registry, so the engine asks it only for
// documents that the registry does not have.
std::vector<QUrl> urlsWithoutCompiledUnit;
const QQmlPrivate::CachedQmlUnit* recordUrlWithoutCompiledUnit(const QUrl& url)
{
    urlsWithoutCompiledUnit.push_back(url);
    return nullptr;
}

class CompiledUnitLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        urlsWithoutCompiledUnit.clear();
        QQmlPrivate::RegisterQmlUnitCacheHook registration;
        registration.version = 0;
        registration.lookupCachedQmlUnit = &recordUrlWithoutCompiledUnit;
        QQmlPrivate::qmlregister(QQmlPrivate::QmlUnitCacheHookRegistration, &registration);
    }
    void TearDown() override
    {
        QQmlPrivate::qmlunregister(QQmlPrivate::QmlUnitCacheHookRegistration, quintptr(&recordUrlWithoutCompiledUnit));
    }

    // Whether loading `url` in a fresh engine found a compiled unit for it.
    static bool hasCompiledUnit(const QString& url)
    {
        urlsWithoutCompiledUnit.clear();
        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl(url));
        const QString fileName = QUrl(url).fileName();
        for (const QUrl& missed : urlsWithoutCompiledUnit)
            if (missed.path().endsWith(fileName))
                return false;
        return true;
    }
};

} // namespace

TEST(CompiledResources, EveryQmlDocumentLoadsWithoutErrors)
{
    const QStringList documents = qmlDocumentsInResources();
    ASSERT_TRUE(documents.contains(":/qml/clientwindow.qml"));
    ASSERT_TRUE(documents.contains(":/qmlcomponents/QuarnStyle.qml"));
    // Documents import the program's own module, as they do in the client.
    quarn::client::registerQmlComponentTypes();
    for (const QString& document : documents) {
        QQmlEngine engine;
        if (!isSingleton(document)) {
            QQmlComponent component(&engine, QUrl(QStringLiteral("qrc") + document));
            EXPECT_TRUE(component.isReady()) << document.toStdString() << ": " << component.errorString().toStdString();
            continue;
        }
        // A singleton is reached through its directory's import.
        const QFileInfo file(document);
        QQmlComponent probe(&engine);
        probe.setData(QStringLiteral("import QtQml 2.15\nimport \"qrc%1\"\nQtObject { property var probed: %2 }")
                          .arg(file.path(), file.baseName())
                          .toUtf8(),
            QUrl("qrc:/singletonprobe.qml"));
        std::unique_ptr<QObject> object(probe.create());
        EXPECT_TRUE(object && object->property("probed").value<QObject*>())
            << document.toStdString() << ": " << probe.errorString().toStdString();
    }
}

TEST(CompiledResources, ComponentsDirectoryDeclaresTheStyleSingleton)
{
    QFile qmldir(":/qmlcomponents/qmldir");
    ASSERT_TRUE(qmldir.open(QIODevice::ReadOnly));
    EXPECT_EQ(qmldir.readAll(), QByteArray("singleton QuarnStyle QuarnStyle.qml"));

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nimport \"qrc:/qmlcomponents\"\n"
                      "QtObject { property QtObject style: QuarnStyle; property QtObject again: QuarnStyle }",
        QUrl("qrc:/qml/styleprobe.qml"));
    std::unique_ptr<QObject> probe(component.create());
    ASSERT_TRUE(probe) << component.errorString().toStdString();
    const auto style = probe->property("style").value<QObject*>();
    EXPECT_NE(style, nullptr);
    EXPECT_EQ(style, probe->property("again").value<QObject*>());
}

TEST(CompiledResources, BuiltInConfigurationIsCompiledIn)
{
    QFile config(":/conf/config.ini");
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    EXPECT_FALSE(config.readAll().isEmpty());
}

TEST_F(CompiledUnitLookup, FindsDocumentsByTheirCleanedResourcePath)
{
    for (const QString url : { "qrc:/qml/clientwindow.qml", "qrc:///qml/clientwindow.qml",
             "qrc:/qml/../qml/clientwindow.qml", "qrc:qml/clientwindow.qml", "qrc:/qml//clientwindow.qml" })
        EXPECT_TRUE(hasCompiledUnit(url)) << url.toStdString();
    // Other schemes and other letter cases find nothing.
    for (const QString url : { "qrc:/QML/clientwindow.qml", "file:///qml/clientwindow.qml" })
        EXPECT_FALSE(hasCompiledUnit(url)) << url.toStdString();
}

TEST_F(CompiledUnitLookup, FeatureFolderDocumentsKeepTheirFlatUrlAndAreCompiled)
{
    // qml/charactertrade/ brings its own resource file; its documents still answer under "qrc:/qml/".
    EXPECT_TRUE(QFile::exists(":/qml/CharacterTradeDuePaymentDialog.qml"));
    EXPECT_FALSE(QFile::exists(":/qml/charactertrade/CharacterTradeDuePaymentDialog.qml"));
    EXPECT_TRUE(hasCompiledUnit("qrc:/qml/CharacterTradeDuePaymentDialog.qml"));
}

TEST(CompiledResources, EveryBuildingBlockIsCompiledIn)
{
    const char* const blocks[] = { "QuarnButton", "QuarnIconButton", "QuarnRadioButton", "QuarnMenuOptionCheckBox",
        "QuarnComboBox", "QuarnTextArea", "QuarnProgressBar", "QuarnDialogTabBar", "QuarnMapLayersSlider",
        "QuarnTableView", "QuarnFrame1PixelDown", "QuarnFrame2PixelUpFilled", "QuarnFrame2PixelUpFilledWithCaption",
        "QuarnPanel2PixelUpFilledWithCaption", "QuarnHorizontalSeparator", "QuarnDisabledOverlay", "QuarnGuiHelp",
        "QuarnGauge", "QuarnGraph", "QuarnCurrencyView", "QuarnCurrentBalanceView", "QuarnItemSelectionGrid",
        "QuarnSidebarWidget", "QuarnSidebarPanel" };
    quarn::client::registerQmlComponentTypes();
    for (const char* block : blocks) {
        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qmlcomponents/%1.qml").arg(block)));
        EXPECT_TRUE(component.isReady()) << block << ": " << component.errorString().toStdString();
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << block << ": " << component.errorString().toStdString();
    }
}

// A picture that a document names by its fixed path is in the resources, so the player never sees an empty place and
// the log names no missing file.
TEST(CompiledResources, EveryPictureADocumentNamesIsCompiledIn)
{
    const QRegularExpression picturePath(QStringLiteral("\"(?:qrc:)?(/images/[^\"]+\\.png)\""));
    for (const QString& document : qmlDocumentsInResources()) {
        QFile file(document);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << document.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = picturePath.globalMatch(text); match.hasNext();) {
            const QString picture = match.next().captured(1);
            EXPECT_TRUE(QFile::exists(':' + picture)) << document.toStdString() << " names " << picture.toStdString();
        }
    }
}

// Two buttons that sit side by side and do opposite things are told apart at a glance: most of what either picture
// draws is not drawn by the other at that place.
TEST(CompiledResources, OppositeButtonsBesideEachOtherLookApart)
{
    const std::pair<const char*, const char*> pairs[] = {
        { ":/images/automap-button-zoomin-up.png", ":/images/automap-button-zoomout-up.png" },
        { ":/images/automap-button-zoomin-down.png", ":/images/automap-button-zoomout-down.png" },
    };
    for (const auto& [first, second] : pairs) {
        SCOPED_TRACE(first);
        const QImage a = QImage(first).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage(second).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(a.isNull());
        ASSERT_EQ(a.size(), b.size());
        // The light sign stands on the button's dark plate; the plate's frame, two pixels wide, is left out.
        const auto drawn = [](const QImage& picture, int x, int y) { return qGray(picture.pixel(x, y)) > 130; };
        int drawnByEither = 0;
        int drawnByOne = 0;
        for (int y = 2; y < a.height() - 2; ++y)
            for (int x = 2; x < a.width() - 2; ++x) {
                const bool inA = drawn(a, x, y);
                const bool inB = drawn(b, x, y);
                drawnByEither += inA || inB;
                drawnByOne += inA != inB;
            }
        ASSERT_GT(drawnByEither, 0);
        EXPECT_GT(drawnByOne * 3, drawnByEither) << drawnByOne << " of " << drawnByEither << " pixels tell them apart";
    }
}
