// The slot's text: of the variants it is given, the longest that fits, chosen anew whenever they change, and without a
// warning (the game window shows slots whose counts change many times a minute, each warning a line in the log).
#include "QmlTestRegistration.h"
#include "support/TLogMessageCollector.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ContainerSlot, ShowsTheLongestVariantThatFitsWithoutWarnings)
{
    quarn::qmlcomponents::testing::registerBuildingBlocks();
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qmlcomponents/ContainerSlot.qml")));
    const quarn::testsupport::TLogMessageCollector warnings({ QtWarningMsg, QtCriticalMsg });
    std::unique_ptr<QObject> slot(component.create());
    ASSERT_NE(slot, nullptr) << component.errorString().toStdString();
    auto* text = slot->findChild<QQuickItem*>(QStringLiteral("containerSlotText"));
    ASSERT_NE(text, nullptr);
    const QString separator(QChar(0x9c));

    struct TCase {
        QString variants;
        QString shown;
    };
    const TCase cases[] {
        { QStringLiteral("12,345,678") + separator + QStringLiteral("12M") + separator + QStringLiteral("12"),
            QStringLiteral("12M") },
        { QStringLiteral("250"), QStringLiteral("250") },
        { QStringLiteral("1,000,000,000,000") + separator + QStringLiteral("1,000,000,000"),
            QStringLiteral("1,000,000,000") },
        { QStringLiteral("7k") + separator + QStringLiteral("7"), QStringLiteral("7k") },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.variants.toStdString());
        slot->setProperty("alternativeSlotString", c.variants);
        EXPECT_EQ(text->property("text").toString(), c.shown);
    }
    EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.text().toStdString();
}

} // namespace
