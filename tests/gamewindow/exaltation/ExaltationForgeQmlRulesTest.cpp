// The forge's rules that live in its QML: when the fusion and transfer buttons and the two core
// improvements may be used, what their hover texts say, and the result dialog's timeline. The pages
// read stand-in controllers and balances, so each row sets exactly the figures it is about.
#include "../DialogTestSupport.h"

#include "client/QmlModuleRegistration.h"
#include "shared/ImageProviders.h"
#include "support/TIdTranslator.h"

#include <QAnimationDriver>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace quarn::gamewindow::forgetests {
namespace {

// Advances every animation only when told, so the timeline is checked to the millisecond.
class TSteppedAnimationDriver : public QAnimationDriver {
public:
    // Steps in frames of 10 ms, as a running window would, so every queued start is taken up on the way.
    void advanceTo(qint64 ms)
    {
        // Time moves in steps of at most 10 ms and the last step is cut short to land on the
        // target: from 0 to 25 the frames fall at 10, 20 and 25. A target at or before the current
        // time does nothing, so time never runs backwards.
        while (m_elapsed < ms) {
            m_elapsed = std::min(ms, m_elapsed + 10);
            // The clock is raised first, then queued events run, then advance() makes the running
            // animations read the new time. An animation started by a queued event is therefore
            // already registered when this frame is applied.
            QCoreApplication::processEvents();
            advance();
        }
    }
    // Replaces the base class's measured time with the counter, so however long loading or event
    // handling takes on the machine, no animation time passes outside advanceTo.
    qint64 elapsed() const override { return m_elapsed; }

private:
    // Never reset: rows that share one driver continue from where the last row ended, so a test
    // has to measure from the value it reads when its dialog appears.
    qint64 m_elapsed = 0;
};

// The costs equal the balances in balancesQml exactly, 100 dust and 1000 gold, so the untouched
// pair is just affordable and taking one unit away from a balance is enough to refuse the fusion.
// The empty functions give the page something to call. Property names must match what the page
// reads, odd spelling included.
const char* const fusionControllerQml = R"(
import QtQuick 2.15
QtObject {
    property int fusionObjectTypeId: 3401
    property int fusionObjectUpgradeTier: 1
    property int resourceObjectTypeId: 3402
    property int resourceObjectCount: 1
    property int dustCostForFusion: 100
    property int sucessChance: 50
    property int sucessChanceBonus: 15
    property int baseTierLoss: 50
    property int improvedTierLoss: 20
    property real fusionGoldCost: 1000
    property var fusionObjectsModel: null
    property var resourceObjectsModel: null
    function fusionObjectSelected(typeID, upgradeTier) {}
    function resourceObjectSelected(typeID) {}
    function requestFusion(improveChance, reduceLoss) {}
})";

// As with the fusion figures, 100 dust and 1000 gold are exactly what the balances hold. The core
// a transfer needs is not a property here; the tests vary it through exaltedCoreCount on the
// balances.
const char* const transferControllerQml = R"(
import QtQuick 2.15
QtObject {
    property int sourceObjectTypeId: 3401
    property int sourceObjectUpgradeTier: 3
    property int sourceObjectCount: 1
    property string sourceObjectName: "ember helm"
    property int targetObjectTypeId: 3402
    property int targetObjectUpgradeTier: 2
    property int dustCostForTransfer: 100
    property real transferGoldCost: 1000
    property var sourceObjectsModel: null
    property var targetObjectsModel: null
    function sourceSelected(typeID, upgradeTier) {}
    function targetSelected(typeID) {}
    function requestTransfer() {}
})";

// Two cores are the smallest count that lets both improvements be checked at once. The page finds
// this object through the context property storeAndResourceBalanceHelper, not through its
// controller.
const char* const balancesQml = R"(
import QtQuick 2.15
QtObject {
    property int exaltedDustBalance: 100
    property int exaltedCoreCount: 2
    property real totalGoldBalance: 1000
})";

// Describes a successful fusion without a bonus, which the rows then alter. The closed counter
// goes up by one for each requestClose call, so a test can tell no close, one close and a repeated
// close apart.
const char* const resultControllerQml = R"(
import QtQuick 2.15
QtObject {
    property bool isFusion: true
    property bool wasSuccessful: true
    property int inputObjectTypeId: 3401
    property int inputObjectUpgradeTier: 1
    property int resultObjectTypeId: 3401
    property int resultObjectUpgradeTier: 2
    property int fusionBonus: 0
    property int dustCost: 100
    property int coreCount: 0
    property real goldCost: 1000
    property int bonusObjectTypeId: 0
    property int bonusObjectUpgradeTier: 0
    property int closed: 0
    function requestClose() { closed += 1 }
})";

// Holds one engine and one context for all pages of a test. Warnings from the engine, such as a
// binding that reads a property of null, are gathered while the rows run and checked once at the
// end of each test.
class ExaltationForgeQml : public ::testing::Test {
protected:
    // The order matters: the QML types and image providers are registered before any document that
    // uses them is loaded, and the balances are put in the context before any page evaluates a
    // binding against them.
    ExaltationForgeQml()
    {
        client::registerQmlComponentTypes();
        // The result dialog's header shows a picture of the interface's strips.
        shared::registerImageProviders(&engine);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                warnings << error.toString();
        });
        balances = createFromText(balancesQml);
        context.setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), balances.get());
    }

    // Builds an object from inline QML in the shared context, and the caller owns it. With a
    // syntax error the expectation fails with the component's message and the result is null.
    std::unique_ptr<QObject> createFromText(const char* qml)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> object(component.create(&context));
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object;
    }

    // The page is made with its controller and read-only mode already set, as the dialog's loader does.
    std::unique_ptr<QQuickItem> createPage(const char* url, QObject* controller, bool readOnly)
    {
        QQmlComponent component(&engine, QUrl(QString::fromLatin1(url)));
        // beginCreate builds the object tree but leaves the bindings unevaluated; completeCreate
        // evaluates them. The two properties set in between are thus already in place when the
        // first binding runs. With a plain create() the bindings would first run without a
        // controller.
        QObject* object = component.beginCreate(&context);
        EXPECT_TRUE(object) << component.errorString().toStdString();
        if (!object)
            return nullptr;
        // The pointer is wrapped as QObject* because that is the type the QML property can hold.
        // The page does not take ownership, so the controller has to outlive it.
        object->setProperty("controller", QVariant::fromValue(controller));
        object->setProperty("readOnlyMode", readOnly);
        component.completeCreate();
        return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(object));
    }

    // Gives the first item found under that name, or null when there is none, so a renamed item in
    // the QML shows up here as a null pointer.
    static QQuickItem* find(QQuickItem* root, const char* name)
    {
        const auto items = dialogtest::findItems(root, QString::fromLatin1(name));
        return items.isEmpty() ? nullptr : items.front();
    }

    // Functions in a QML document without type annotations take and return QVariant, hence the
    // QVariant return argument. If the page has no such function the invocation fails and the text
    // stays empty, which fails a startsWith check on an id.
    static QString call(QQuickItem* page, const char* function)
    {
        QVariant text;
        QMetaObject::invokeMethod(page, function, Q_RETURN_ARG(QVariant, text));
        return text.toString();
    }

    // Makes translated texts predictable: they begin with the text id, followed by its arguments.
    // Tests compare prefixes, so they depend neither on a language nor on what follows the id.
    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    // A child of the engine's root context, so the balances set on it are seen by objects created
    // in it and leave the root context untouched.
    QQmlContext context { engine.rootContext() };
    QStringList warnings;
    // The context keeps a plain pointer to this object and does not own it. Whoever replaces the
    // object must set the context property again before the next page is created.
    std::unique_ptr<QObject> balances;
};

// One row changes at most one property from a state in which everything is allowed, so a refused
// button can be traced to that property. An empty property name changes nothing and is used for
// the plain and the read-only rows.
struct TRuleRow {
    const char* what;
    const char* property; // on the stand-in controller, or on the balances when it ends in "Balance"/"Count"
    QVariant value;
    bool readOnly;
    bool buttonEnabled;
    // Compared as a prefix of the hover text, since arguments may follow the id.
    const char* buttonHoverId;
};

// Compares three exact names, not endings: resourceObjectCount and sourceObjectCount also end in
// "Count" but belong to the controllers. A new balance used in a row has to be added here;
// otherwise setProperty would put a dynamic property on the controller and the page would not
// notice the change.
bool isBalance(const char* property)
{
    const QString name = QString::fromLatin1(property);
    return name == "exaltedDustBalance" || name == "exaltedCoreCount" || name == "totalGoldBalance";
}

TEST_F(ExaltationForgeQml, TheFusionButtonNeedsBothObjectsEveryPriceAffordedAndAWritableForge)
{
    // The rows also fix which reason is told. An object that is not chosen (type id 0) asks for a
    // selection, while a missing resource or a short balance reports too few resources. A gold
    // cost of 0 means the price is unknown, so it refuses the fusion although 1000 gold would
    // cover it.
    const TRuleRow rows[] = {
        { "everything at hand", "", {}, false, true, "exaltation_forge_fusion_perform_fusion_hover_text" },
        { "no object chosen", "fusionObjectTypeId", 0, false, false,
            "exaltation_forge_fusion_need_to_select_items_hover_text" },
        { "no resource chosen", "resourceObjectTypeId", 0, false, false,
            "exaltation_forge_fusion_need_to_select_items_hover_text" },
        { "no resource owned", "resourceObjectCount", 0, false, false,
            "exaltation_forge_fusion_not_enough_resources_hover_text" },
        { "one dust short", "exaltedDustBalance", 99, false, false,
            "exaltation_forge_fusion_not_enough_resources_hover_text" },
        { "one gold short", "totalGoldBalance", 999, false, false,
            "exaltation_forge_fusion_not_enough_resources_hover_text" },
        { "no price known", "fusionGoldCost", 0, false, false,
            "exaltation_forge_fusion_not_enough_resources_hover_text" },
        { "no core needed for a plain fusion", "exaltedCoreCount", 0, false, true,
            "exaltation_forge_fusion_perform_fusion_hover_text" },
        { "read-only", "", {}, true, false, "exaltation_forge_readonly_mode_hover_button" },
    };
    for (const TRuleRow& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh object undoes the previous row's change. Without it the 99 dust of "one dust
        // short" would still be there in "one gold short", and the button would be disabled for
        // the wrong reason.
        balances = createFromText(balancesQml);
        context.setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), balances.get());
        const auto controller = createFromText(fusionControllerQml);
        // Applied before the page exists, so the rows check the page's first evaluation of its
        // bindings and not its reaction to a later change.
        if (*row.property)
            (isBalance(row.property) ? balances.get() : controller.get())->setProperty(row.property, row.value);
        // Declared after the controller, the page is destroyed before it at the end of each round,
        // and also before the next round replaces the balances its bindings read.
        const auto page = createPage("qrc:/qml/ExaltationForgeFusionPage.qml", controller.get(), row.readOnly);
        ASSERT_TRUE(page);

        EXPECT_EQ(find(page.get(), "fusionButton")->isEnabled(), row.buttonEnabled);
        EXPECT_TRUE(call(page.get(), "fusionButtonHoverText").startsWith(row.buttonHoverId))
            << call(page.get(), "fusionButtonHoverText").toStdString();
        // The price item's amountText property is itself an object, so its text has to be read in
        // a second step.
        const QString gold
            = qvariant_cast<QObject*>(find(page.get(), "goldPrice")->property("amountText"))->property("text").toString();
        // Checks both directions: the placeholder appears when the cost is 0 and in no other row,
        // not even when the gold is short.
        EXPECT_EQ(gold == "???", controller->property("fusionGoldCost").toDouble() == 0) << gold.toStdString();
        const QString readOnlyNotice = QStringLiteral("exaltation_forge_readonly_mode_hover_area");
        // Looked for anywhere in the text, because in read-only mode the notice joins the area's
        // own hover text, whereas the button's read-only text begins with its id.
        EXPECT_EQ(call(page.get(), "dustHoverText").contains(readOnlyNotice), row.readOnly)
            << "read-only, every area adds the notice";
        // Of all rows, only the one with 99 dust against a cost of 100 may call the dust too
        // expensive. Short gold or read-only mode must not change how the dust text begins.
        EXPECT_EQ(call(page.get(), "dustHoverText").startsWith("exaltation_forge_fusion_dust_cost_to_expensive"),
            QString::fromLatin1(row.property) == "exaltedDustBalance");
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(ExaltationForgeQml, OneCoreAllowsOneImprovementAndReadOnlyNone)
{
    // The two improvements are symmetrical, so one expectation covers both: whether they start
    // enabled, and whether the unchecked one stays enabled once its partner is checked.
    struct TCoreRow {
        int cores;
        bool readOnly;
        bool bothEnabledAtFirst;
        bool otherEnabledWhenOneIsChecked;
    };
    // Each checked improvement takes one core. With 1 core both can be chosen at first, but
    // checking one leaves 0 for the other; with 2 cores one remains. Read-only mode refuses both
    // even with 2 cores.
    const TCoreRow rows[] = {
        { 0, false, false, false },
        { 1, false, true, false },
        { 2, false, true, true },
        { 2, true, false, false },
    };
    for (const TCoreRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.cores << " cores, read-only " << row.readOnly);
        // The balances are not rebuilt here, because each row sets the one property that varies.
        balances->setProperty("exaltedCoreCount", row.cores);
        const auto controller = createFromText(fusionControllerQml);
        const auto page = createPage("qrc:/qml/ExaltationForgeFusionPage.qml", controller.get(), row.readOnly);
        ASSERT_TRUE(page);
        QQuickItem* chance = find(page.get(), "successChanceButton");
        QQuickItem* loss = find(page.get(), "tierLossButton");
        EXPECT_EQ(chance->isEnabled(), row.bothEnabledAtFirst);
        EXPECT_EQ(loss->isEnabled(), row.bothEnabledAtFirst);
        // Buttons that are disabled from the start have nothing further to toggle.
        if (!row.bothEnabledAtFirst)
            continue;

        chance->setProperty("checked", true);
        EXPECT_TRUE(chance->isEnabled()) << "a checked improvement can always be unchecked";
        EXPECT_EQ(loss->isEnabled(), row.otherEnabledWhenOneIsChecked);
        // The base chance of 50 plus the bonus of 15.
        EXPECT_EQ(find(page.get(), "successChanceValue")->property("text").toString(), "65%");
        // While the improvement is checked, the hover text offers the way back, giving the present
        // chance and the one after unchecking: 65, then 50.
        EXPECT_TRUE(call(page.get(), "successChanceHoverText")
                        .startsWith("exaltation_forge_fusion_reduce_to_normal_success_chance_hover_text 65 50"));
        // Unchecking gives the core back. In the row with one core this has to come before the
        // tier loss can be tried, and the next line proves that the button is free again.
        chance->setProperty("checked", false);
        EXPECT_TRUE(loss->isEnabled());
        loss->setProperty("checked", true);
        EXPECT_EQ(chance->isEnabled(), row.otherEnabledWhenOneIsChecked);
        // The improved loss replaces the base loss of 50 and is not subtracted from it, which
        // would show 30%.
        EXPECT_EQ(find(page.get(), "tierLossValue")->property("text").toString(), "20%");
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(ExaltationForgeQml, TheTransferButtonNeedsSourceTargetACoreEveryPriceAndAWritableForge)
{
    // Unlike a plain fusion, a transfer is refused at 0 cores. With no source owned the button is
    // disabled too, but its hover text stays the ordinary request text, so the enabled state and
    // the text have to be checked separately.
    const TRuleRow rows[] = {
        { "everything at hand", "", {}, false, true, "exaltation_forge_request_transfer_hover_area" },
        { "no source chosen", "sourceObjectTypeId", 0, false, false,
            "exaltation_forge_select_source_and_target_transfer_objects_hover_area" },
        { "no target chosen", "targetObjectTypeId", 0, false, false,
            "exaltation_forge_select_source_and_target_transfer_objects_hover_area" },
        { "no source owned", "sourceObjectCount", 0, false, false, "exaltation_forge_request_transfer_hover_area" },
        { "no core", "exaltedCoreCount", 0, false, false,
            "exaltation_forge_transfer_resources_need_objects_hover_area" },
        { "one dust short", "exaltedDustBalance", 99, false, false,
            "exaltation_forge_transfer_resources_need_objects_hover_area" },
        { "one gold short", "totalGoldBalance", 999, false, false,
            "exaltation_forge_transfer_resources_need_objects_hover_area" },
        { "no price known", "transferGoldCost", 0, false, false,
            "exaltation_forge_transfer_resources_need_objects_hover_area" },
        { "read-only", "", {}, true, false, "exaltation_forge_readonly_mode_hover_button" },
    };
    for (const TRuleRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Every row starts again from full balances, and the context property has to follow
        // because the old object is deleted by this assignment.
        balances = createFromText(balancesQml);
        context.setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), balances.get());
        const auto controller = createFromText(transferControllerQml);
        if (*row.property)
            (isBalance(row.property) ? balances.get() : controller.get())->setProperty(row.property, row.value);
        const auto page = createPage("qrc:/qml/ExaltationForgeTransferPage.qml", controller.get(), row.readOnly);
        ASSERT_TRUE(page);

        EXPECT_EQ(find(page.get(), "transferButton")->isEnabled(), row.buttonEnabled);
        EXPECT_TRUE(call(page.get(), "transferButtonHoverText").startsWith(row.buttonHoverId))
            << call(page.get(), "transferButtonHoverText").toStdString();
        const QString gold
            = qvariant_cast<QObject*>(find(page.get(), "goldPrice")->property("amountText"))->property("text").toString();
        // The transfer cost alone decides about the placeholder; rows that are refused for other
        // reasons still show a price.
        EXPECT_EQ(gold == "???", controller->property("transferGoldCost").toDouble() == 0) << gold.toStdString();
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// The animation lasts 1000 + 2400 + 100 + 1000 + 50 ms; only then may the player read and close the result.
TEST_F(ExaltationForgeQml, TheResultButtonWaitsForTheAnimationThenStepsThroughTheBonus)
{
    struct TResultRow {
        const char* what;
        bool isFusion;
        int fusionBonus;
        // The length of the list is also the number of clicks needed: a fusion with a bonus goes
        // from "next" to "close" and closes on the second click, the other two rows close on the
        // first.
        std::vector<const char*> buttonTexts; // after the animation, then after each click that does not close
    };
    const TResultRow rows[] = {
        { "a fusion with a bonus", true, 1, { "next", "close" } },
        { "a fusion without a bonus", true, 0, { "close" } },
        // The label follows the bonus alone, but a transfer has no bonus stage.
        { "a transfer", false, 1, { "next" } },
    };
    // Installed before any dialog is created, so that their animations run on the stepped clock
    // from the start. One driver serves all rows.
    TSteppedAnimationDriver driver;
    driver.install();
    for (const TResultRow& row : rows) {
        SCOPED_TRACE(row.what);
        const auto controller = createFromText(resultControllerQml);
        // Both values are set before the dialog is completed, so its bindings see the row's
        // figures from the beginning.
        controller->setProperty("isFusion", row.isFusion);
        controller->setProperty("fusionBonus", row.fusionBonus);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/ExaltationResultDialog.qml")));
        QObject* object = component.beginCreate(&context);
        ASSERT_TRUE(object) << component.errorString().toStdString();
        object->setProperty("controller", QVariant::fromValue(controller.get()));
        component.completeCreate();
        const std::unique_ptr<QQuickItem> dialog(qobject_cast<QQuickItem*>(object));
        // Showing the dialog and handling the queued events happens while the driver stands still,
        // so the time read below is the one at which the timeline starts.
        dialog->setVisible(true);
        QCoreApplication::processEvents();
        QQuickItem* button = find(dialog.get(), "resultButton");
        ASSERT_TRUE(button);

        // Frames of 10 ms: the last frame before the end, then the end.
        const qint64 shown = driver.elapsed();
        // The five parts add up to 4550 ms, so 4540 is one frame early: the button must still be
        // blank and disabled.
        driver.advanceTo(shown + 4540);
        EXPECT_EQ(button->property("text").toString(), "");
        EXPECT_FALSE(button->isEnabled());
        // Calls the handler directly, which a disabled button would not do, so this checks that
        // the handler itself ignores an early click.
        QMetaObject::invokeMethod(dialog.get(), "onButtonClicked");
        EXPECT_EQ(controller->property("closed").toInt(), 0) << "the disabled button does nothing";

        driver.advanceTo(shown + 4550);
        // Each round checks the label and that nothing has closed yet, then clicks. A dialog that
        // closed one click too soon would fail the closed count in the following round.
        for (const char* text : row.buttonTexts) {
            EXPECT_TRUE(button->isEnabled());
            EXPECT_TRUE(button->property("text").toString().startsWith(QString::fromLatin1(text)))
                << button->property("text").toString().toStdString();
            EXPECT_EQ(controller->property("closed").toInt(), 0);
            QMetaObject::invokeMethod(dialog.get(), "onButtonClicked");
        }
        EXPECT_EQ(controller->property("closed").toInt(), 1) << "the last click closes";
    }
    // Gives animation timing back to Qt's default driver; otherwise later animations would stand
    // still until someone called advanceTo.
    driver.uninstall();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

} // namespace
} // namespace quarn::gamewindow::forgetests
