// The names the shared category selection of the market and the depot search uses on its controller's filters: each
// is a property or a signal of the one selection class both controllers publish, so that a rename on one side fails
// here, not first when a player opens a drop-down.
#include "gamewindow/itemlists/TClassificationAndTierSelection.h"
#include "gamewindow/market/TDepotSearchWidgetController.h"
#include "gamewindow/market/TMarketController.h"

#include "QuarnBuildPaths.h"

#include <QFile>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace quarn::gamewindow {
namespace {

bool hasMember(const QMetaObject& type, const QByteArray& name)
{
    if (type.indexOfProperty(name.constData()) >= 0)
        return true;
    for (int index = 0; index < type.methodCount(); ++index)
        if (type.method(index).name() == name)
            return true;
    return false;
}

// The type of a controller's property `name`, as the meta-object system names it.
QByteArray propertyType(const QMetaObject& type, const char* name)
{
    const int index = type.indexOfProperty(name);
    return index < 0 ? QByteArray() : QByteArray(type.property(index).typeName());
}

TEST(MarketCategorySelectionNames, EveryNameOnTheFiltersIsAMemberOfTheSelection)
{
    QFile document(QStringLiteral(QUARN_SOURCE_DIR "/qml/market/MarketCategorySelection.qml"));
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(document.readAll());
    QSet<QByteArray> names;
    auto uses = QRegularExpression(QStringLiteral("\\bselection\\.filters\\.(\\w+)")).globalMatch(text);
    while (uses.hasNext())
        names.insert(uses.next().captured(1).toLatin1());
    // The six properties the boxes bind to and the five choices they announce.
    EXPECT_EQ(names.size(), 11);
    for (const QByteArray& name : names)
        EXPECT_TRUE(hasMember(TClassificationAndTierSelection::staticMetaObject, name))
            << "MarketCategorySelection.qml uses filters." << name.toStdString()
            << ", which the selection does not have";

    // Both controllers hand the same class to the document.
    const QByteArray selection("quarn::gamewindow::TClassificationAndTierSelection*");
    EXPECT_EQ(propertyType(market::TMarketController::staticMetaObject, "filters"), selection);
    EXPECT_EQ(propertyType(TDepotSearchWidgetController::staticMetaObject, "filters"), selection);
}

} // namespace
} // namespace quarn::gamewindow
