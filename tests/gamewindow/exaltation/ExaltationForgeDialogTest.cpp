// The forge dialog with its real QML: the object model's order and filter, the fusion, transfer, conversion and
// history pages against a session's forge storage, and the dialog's opening, tabs, closing and result dialog.
#include "gamewindow/exaltation/TExaltationForgeConversionPageController.h"
#include "gamewindow/exaltation/TExaltationForgeDialogController.h"
#include "gamewindow/exaltation/TExaltationForgeFusionPageController.h"
#include "gamewindow/exaltation/TExaltationForgeHistoryPageController.h"
#include "gamewindow/exaltation/TExaltationForgeTransferPageController.h"

#include "../DialogTestSupport.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "client/QmlModuleRegistration.h"
#include "config/TClientOptions.h"
#include "exaltation/TExaltationProtocolMessageHandler.h"
#include "exaltation/TExaltationStorage.h"
#include "exaltation/TGameActionExaltationForgeFusion.h"
#include "exaltation/TGameActionExaltationForgeTransfer.h"
#include "exaltation/TGameActionShowExaltationResultDialog.h"
#include "game/IGameSession.h"
#include "input/TGameActionRequestResourceBalance.h"
#include "input/TGameActionShowMessageDialog.h"
#include "shared/ImageProviders.h"
#include "support/TIdTranslator.h"

#include <QAbstractItemModelTester>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace quarn::gamewindow::forgetests {
namespace {

using exaltation::TUpgradeableObjectEntry;

// Classified types: helms of classification 2, blades of 3; a plain lantern has none.
constexpr uint16_t emberHelm = 3401;
// The ids rise from emberHelm to lantern, and the sort test relies on it: at equal tier and
// classification the lower id comes first.
constexpr uint16_t frostHelm = 3402;
constexpr uint16_t duskHelm = 3403;
constexpr uint16_t ashBlade = 3404;
constexpr uint16_t lantern = 3405;

// Answers appearance queries from a small map, so the forge controllers can resolve names and
// classifications without any appearance file.
class TForgeAppearances : public appearances::TAppearancesManager {
public:
    TForgeAppearances()
    {
        add(emberHelm, "ember helm", 2);
        add(frostHelm, "frost helm", 2);
        add(duskHelm, "dusk helm", 2);
        add(ashBlade, "ash blade", 3);
        // The missing classification is what matters here: such a type can stand in the forge
        // storage's groups but never becomes a row in a model.
        add(lantern, "lantern", std::nullopt);
    }
    // The kind is ignored, as the tests use objects only. An unknown id makes at() throw
    // std::out_of_range, so hasAppearanceType is the way to ask beforehand.
    const appearances::TAppearanceType& getAppearanceType(appearances::EAppearanceKind, uint16_t id) const override
    {
        return m_types.at(id);
    }
    bool hasAppearanceType(appearances::EAppearanceKind, uint16_t id) const override { return m_types.count(id) > 0; }

private:
    void add(uint16_t id, const QString& name, std::optional<uint8_t> classification)
    {
        // operator[] creates the entry, and references into a std::map stay valid while further
        // types are added.
        appearances::TAppearanceType& type = m_types[id];
        type.id = id;
        type.name = name;
        type.upgradeClassification = classification;
        // Gives the type an initial frame group with default contents; the tests supply no picture
        // data.
        type.insertFrameGroup(appearances::EFrameGroup::OBJECT_INITIAL, {});
    }

    std::map<uint16_t, appearances::TAppearanceType> m_types;
};

// Hands out the same shared objects at every call. A test changes the storage directly and the
// page attached to this session reacts to it, with no protocol message in between.
class TForgeSession : public game::IGameSession {
public:
    std::shared_ptr<exaltation::TExaltationStorage> getExaltationStorage() const override { return storage; }
    std::shared_ptr<exaltation::TExaltationProtocolMessageHandler> getExaltationProtocolMessageHandler() const override
    {
        return handler;
    }
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const override { return appearances; }
    std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const override
    {
        return factory;
    }

    // Member order counts: the handler is built on this storage and the factory on the
    // appearances, so each must be declared after what it takes.
    std::shared_ptr<exaltation::TExaltationStorage> storage = std::make_shared<exaltation::TExaltationStorage>();
    std::shared_ptr<exaltation::TExaltationProtocolMessageHandler> handler
        = std::make_shared<exaltation::TExaltationProtocolMessageHandler>(storage);
    std::shared_ptr<appearances::TAppearancesManager> appearances = std::make_shared<TForgeAppearances>();
    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory
        = std::make_shared<appearances::TAppearanceInstanceFactory>(appearances);
};

// The (type, tier) of each row in the model's order.
std::vector<std::pair<int, int>> rowsOf(const QAbstractItemModel& model)
{
    std::vector<std::pair<int, int>> rows;
    // The roles are given as plain numbers: UserRole + 1 must remain the type id and UserRole + 11
    // the tier, or the comparisons here read something else.
    for (int row = 0; row < model.rowCount(); ++row)
        rows.emplace_back(
            model.index(row, 0).data(Qt::UserRole + 1).toInt(), model.index(row, 0).data(Qt::UserRole + 11).toInt());
    return rows;
}

// The options and the session live in this base class because base members are constructed first,
// so the pages declared in the derived fixtures can already take them.
class ExaltationForgePages : public ::testing::Test {
protected:
    std::vector<std::shared_ptr<input::IGameAction>> published;
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<TForgeSession> session = std::make_shared<TForgeSession>();
};

TEST_F(ExaltationForgePages, ObjectsSortByTierThenClassificationThenTypeAndHideExcludedTypes)
{
    TUpgradeableObjectModel model(options);
    // The tester watches every change of the model and aborts the run when signals and rows
    // disagree. It is attached before the first change so that none escapes it.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.attach(nullptr, nullptr, session->appearances);
    std::vector<TAppearanceInstanceListModel::TInstance> items;
    // The items are given in an order that is wrong for every sort key, so a model that merely
    // kept the insertion order would fail.
    for (const auto& [type, tier] : std::vector<std::pair<uint16_t, uint8_t>> {
             { frostHelm, 2 }, { emberHelm, 2 }, { ashBlade, 2 }, { duskHelm, 3 } })
        items.push_back(makeForgeObjectInstance(*session, type, tier));

    model.setItems(items);
    // The tier decides first, so the dusk helm of tier 3 leads. Among tier 2 the blade's
    // classification 3 comes before the helms' 2, and the two helms are then ordered by id, 3401
    // before 3402.
    EXPECT_EQ(rowsOf(model),
        (std::vector<std::pair<int, int>> { { duskHelm, 3 }, { ashBlade, 2 }, { emberHelm, 2 }, { frostHelm, 2 } }));

    // The filter acts on the items already set; they are not handed over again.
    model.setExcludedTypeIds({ ashBlade });
    EXPECT_EQ(
        rowsOf(model), (std::vector<std::pair<int, int>> { { duskHelm, 3 }, { emberHelm, 2 }, { frostHelm, 2 } }));
    EXPECT_EQ(makeForgeObjectInstance(*session, lantern, 0), nullptr) << "a type without classification";
    EXPECT_EQ(makeForgeObjectInstance(*session, 9999, 0), nullptr) << "a type the appearances do not know";
}

class ExaltationForgeFusion : public ExaltationForgePages {
protected:
    // The connection is made before the session is set, so anything published while attaching
    // would be recorded as well.
    ExaltationForgeFusion()
    {
        QObject::connect(&page, &TExaltationForgeFusionPageController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
        page.setGameSession(session);
    }

    TExaltationForgeFusionPageController page { options };
    // The testers are declared after the page whose models they watch. They exist before the
    // constructor's body runs, so they also see the changes caused by setting the session.
    QAbstractItemModelTester fusionTester { &page.fusionObjects(),
        QAbstractItemModelTester::FailureReportingMode::Fatal };
    QAbstractItemModelTester resourceTester { &page.resourceObjects(),
        QAbstractItemModelTester::FailureReportingMode::Fatal };
};

TEST_F(ExaltationForgeFusion, ResourcesAreTheGroupsOtherKindsAndTheChosenKindOnlyWhenOwnedTwice)
{
    // An entry is a type, a tier and the number owned. The ember helm is owned once, so after
    // choosing it none is left to be its own resource; the dusk helm is owned twice.
    session->storage->setFusionGroups({ { { emberHelm, 1, 1 }, { frostHelm, 1, 1 }, { duskHelm, 1, 2 } } });
    ASSERT_EQ(page.fusionObjects().rowCount(), 3);

    page.fusionObjectSelected(emberHelm, 1);
    EXPECT_EQ(rowsOf(page.resourceObjects()), (std::vector<std::pair<int, int>> { { frostHelm, 1 }, { duskHelm, 1 } }));
    // Type id 0 stands for no choice.
    EXPECT_EQ(page.resourceObjectTypeId(), 0) << "two candidates: the player chooses";

    // One of the two dusk helms is fused and the other may be consumed, so the list has the two
    // other helms plus the dusk helm itself: three rows.
    page.fusionObjectSelected(duskHelm, 1);
    EXPECT_EQ(page.resourceObjects().rowCount(), 3) << "owned twice, the chosen kind serves too";
}

TEST_F(ExaltationForgeFusion, OneCandidateIsChosenAtOnceAndSeveralClearTheChoice)
{
    // The same kinds appear at two tiers. At tier 1 the ember helm has one possible resource, at
    // tier 2 it has two, so the tier must take part in finding the group.
    session->storage->setFusionGroups({ { { emberHelm, 1, 1 }, { frostHelm, 1, 4 } },
        { { emberHelm, 2, 1 }, { frostHelm, 2, 1 }, { duskHelm, 2, 1 } } });
    page.fusionObjectSelected(emberHelm, 1);
    EXPECT_EQ(page.resourceObjectTypeId(), frostHelm);
    // The frost helm is owned four times at tier 1 but once at tier 2; the 4 shows that the count
    // comes from the chosen tier's entry.
    EXPECT_EQ(page.resourceObjectCount(), 4) << "the resource counted at the chosen object's tier";

    page.resourceObjectSelected(frostHelm);
    // The frost helm would be a valid resource at tier 2 as well, yet the earlier choice is
    // dropped because more than one candidate remains.
    page.fusionObjectSelected(emberHelm, 2);
    EXPECT_EQ(page.resourceObjectTypeId(), 0);

    // The spies are created after the earlier selections, so they count just the repeated one.
    QSignalSpy fusion(&page, &TExaltationForgeFusionPageController::fusionObjectChanged);
    QSignalSpy resource(&page, &TExaltationForgeFusionPageController::resourceObjectChanged);
    page.fusionObjectSelected(emberHelm, 2);
    EXPECT_EQ(fusion.count() + resource.count(), 0) << "the same selection again";
}

TEST_F(ExaltationForgeFusion, ARequestPublishesTheFusionAndClearsTheSelectionButNotTheModels)
{
    exaltation::TExaltationBaseData prices;
    // A price is the gold amount, the tier and the classification. It applies here because the
    // ember helm is of tier 1 and classification 2.
    prices.goldCosts = { { 250000, 1, 2 } };
    session->storage->setBaseData(prices);
    session->storage->setFusionGroups({ { { emberHelm, 1, 1 }, { frostHelm, 1, 1 } } });
    page.fusionObjectSelected(emberHelm, 1);
    EXPECT_EQ(page.fusionGoldCost(), 250000u);

    // The two arguments differ on purpose: if the success chance and the tier loss were swapped on
    // the way into the action, the checks below would show it.
    page.requestFusion(true, false);

    ASSERT_EQ(published.size(), 1u);
    // The cast checks the concrete type, and the ASSERT after it keeps a wrong action from being
    // dereferenced as a null pointer.
    const auto fusion = std::dynamic_pointer_cast<input::TGameActionExaltationForgeFusion>(published[0]);
    ASSERT_TRUE(fusion);
    EXPECT_EQ(fusion->getObjectTypeId(), emberHelm);
    EXPECT_EQ(fusion->getUpgradeTier(), 1);
    EXPECT_EQ(fusion->getResourceTypeId(), frostHelm);
    EXPECT_TRUE(fusion->isSuccessChanceIncreased());
    EXPECT_FALSE(fusion->isTierLossImproved());
    // Ids and tier are not negative, so a sum of zero means that each of the three was cleared.
    EXPECT_EQ(page.fusionObjectTypeId() + page.fusionObjectUpgradeTier() + page.resourceObjectTypeId(), 0);
    EXPECT_EQ(page.fusionObjects().rowCount(), 2);
    // The frost helm offered for the ember helm is still listed. The selection goes at once, while
    // the rows stay as they are after a request.
    EXPECT_EQ(page.resourceObjects().rowCount(), 1);
}

TEST_F(ExaltationForgeFusion, WithoutSessionCostsAreUnknownAndUnclassifiedTypesAreCountedNotListed)
{
    // The lantern has no classification, so it gets no row. Its entry stays in the storage's
    // group, which is where the count of 7 is read from.
    session->storage->setFusionGroups({ { { lantern, 0, 7 }, { emberHelm, 0, 1 } } });
    EXPECT_EQ(rowsOf(page.fusionObjects()), (std::vector<std::pair<int, int>> { { emberHelm, 0 } }));
    page.fusionObjectSelected(emberHelm, 0);
    page.resourceObjectSelected(lantern);
    EXPECT_EQ(page.resourceObjectCount(), 7);
    // No base data was set in this test, so no price matches the tier and classification; the page
    // answers with 0 and not with an error.
    EXPECT_EQ(page.fusionGoldCost(), 0u) << "no price for the pair";

    page.setGameSession(nullptr);
    // Without a session 255 stands for an unknown value, while the bonus falls back to 0.
    // Comparing all five as one list makes a failure show them together.
    EXPECT_EQ(std::vector<int>({ page.dustCostForFusion(), page.sucessChance(), page.sucessChanceBonus(),
                  page.baseTierLoss(), page.improvedTierLoss() }),
        std::vector<int>({ 255, 255, 0, 255, 255 }));
    EXPECT_EQ(page.fusionGoldCost(), 0u);
    // Taking the session away must also empty both models; neither count can be negative, so the
    // sum proves it for each.
    EXPECT_EQ(page.fusionObjects().rowCount() + page.resourceObjects().rowCount(), 0);
}

class ExaltationForgeTransfer : public ExaltationForgePages {
protected:
    // As with the fusion page, the recorder is connected before the session is attached.
    ExaltationForgeTransfer()
    {
        QObject::connect(&page, &TExaltationForgeTransferPageController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
        page.setGameSession(session);
    }

    TExaltationForgeTransferPageController page { options };
    QAbstractItemModelTester sourceTester { &page.sourceObjects(),
        QAbstractItemModelTester::FailureReportingMode::Fatal };
    QAbstractItemModelTester targetTester { &page.targetObjects(),
        QAbstractItemModelTester::FailureReportingMode::Fatal };
};

TEST_F(ExaltationForgeTransfer, TargetsComeFromEveryGroupOfTheSourceButNeverOfItsType)
{
    // A transfer group is a list of sources followed by the targets they can serve. The ember helm
    // of tier 4 is a source in both groups, so the frost helm comes from the first and the dusk
    // helm from the second. The ember helm among the first group's targets is left out, being the
    // source's own type.
    session->storage->setTransferGroups({ { { { emberHelm, 4, 1 } }, { { frostHelm, 0, 1 }, { emberHelm, 0, 1 } } },
        { { { emberHelm, 4, 1 }, { ashBlade, 2, 1 } }, { { duskHelm, 0, 2 } } } });

    page.sourceSelected(emberHelm, 4);

    EXPECT_EQ(rowsOf(page.targetObjects()), (std::vector<std::pair<int, int>> { { frostHelm, 0 }, { duskHelm, 0 } }));
}

TEST_F(ExaltationForgeTransfer, ATargetOneTierBelowTheSourceAndThePriceOfThatTier)
{
    exaltation::TExaltationBaseData prices;
    // Both tiers have a price for classification 2, so a lookup with the source's tier would give
    // 900000 and be noticed.
    prices.goldCosts = { { 300000, 3, 2 }, { 900000, 4, 2 } };
    session->storage->setBaseData(prices);
    session->storage->setTransferGroups({ { { { emberHelm, 4, 1 }, { frostHelm, 2, 1 } }, { { duskHelm, 0, 1 } } } });

    page.sourceSelected(emberHelm, 4);
    page.targetSelected(duskHelm);
    // The source has tier 4, so the target receives 4 - 1 = 3, and the price is looked up for that
    // tier: 300000.
    EXPECT_EQ(page.targetObjectUpgradeTier(), 3);
    EXPECT_EQ(page.transferGoldCost(), 300000u);
    EXPECT_EQ(page.sourceObjectName(), "ember helm");
    page.requestTransfer();
    ASSERT_EQ(published.size(), 1u);
    const auto transfer = std::dynamic_pointer_cast<input::TGameActionExaltationForgeTransfer>(published[0]);
    ASSERT_TRUE(transfer);
    EXPECT_EQ(std::vector<int>({ transfer->getSourceTypeId(), transfer->getSourceTier(), transfer->getTargetTypeId() }),
        std::vector<int>({ emberHelm, 4, duskHelm }));
    // This differs from a fusion request, which clears its selection.
    EXPECT_EQ(page.targetObjectTypeId(), duskHelm) << "the selection stays after the request";

    page.sourceSelected(emberHelm, 4);
    EXPECT_EQ(page.targetObjectTypeId(), duskHelm) << "the same source keeps the target";
    // The dusk helm is a possible target for the frost helm too, since both sources are in one
    // group, but a changed source clears the target all the same.
    page.sourceSelected(frostHelm, 2);
    EXPECT_EQ(page.targetObjectTypeId(), 0);
    EXPECT_EQ(page.targetObjectUpgradeTier(), 0);
}

TEST(ExaltationForgeConversion, AmountsFollowTheStorageAndRequestsNeedASession)
{
    auto session = std::make_shared<TForgeSession>();
    TExaltationForgeConversionPageController page;
    std::vector<int> sent;
    // Records the action codes at the handler's signal, which is the last step before a message
    // would go out.
    QObject::connect(session->handler.get(), &exaltation::TExaltationProtocolMessageHandler::sendExaltationAction,
        [&](const protobuf::protocol::GameclientMessageExaltationAction& message) {
            sent.push_back(message.action());
        });

    // No session has been set, so the page has no handler to send through; the call has to pass
    // quietly.
    page.convertDust();
    EXPECT_TRUE(sent.empty());
    // Counting the limit as reached is the cautious answer while no limit is known: nothing can be
    // raised.
    EXPECT_TRUE(page.maxDustLimitReached()) << "without a session";

    page.setGameSession(session);
    // The values come in pairs of cost and result: 60 give 3, 50 give 1, and 25 raise the dust
    // limit to 101.
    EXPECT_EQ(std::vector<int>({ page.convertDustToSliversCost(), page.convertDustToSliversResult(),
                  page.convertSliversToCoresCost(), page.convertSliversToCoresResult(), page.increaseDustLimitCost(),
                  page.increaseDustLimitResult() }),
        std::vector<int>({ 60, 3, 50, 1, 25, 101 }));
    EXPECT_FALSE(page.maxDustLimitReached());

    // The same limit is set twice below, and a single signal is expected: an equal value is not a
    // change.
    QSignalSpy limit(&page, &TExaltationForgeConversionPageController::increaseDustLimitValueChanged);
    session->storage->setCurrentDustLimit(150);
    session->storage->setCurrentDustLimit(150);
    EXPECT_EQ(limit.count(), 1);
    // The cost grows with the limit: 150 - 75 = 75, in line with the 25 for a next limit of 101
    // above. The result is one more than the current limit.
    EXPECT_EQ(page.increaseDustLimitCost(), 75);
    EXPECT_EQ(page.increaseDustLimitResult(), 151);
    session->storage->setCurrentDustLimit(225);
    EXPECT_TRUE(page.maxDustLimitReached());

    // The limit is at its maximum of 225 by now and the raise is still sent. The page does not
    // hold the request back; maxDustLimitReached is there to be asked separately.
    page.convertDust();
    page.convertSlivers();
    page.increaseDustLimit();
    // The codes must also arrive in the order of the calls: dust, slivers, limit.
    EXPECT_EQ(sent, std::vector<int>({ 2, 3, 4 }));
}

class ExaltationForgeHistory : public ::testing::Test {
protected:
    ExaltationForgeHistory()
    {
        // Dates are local: the test fixes the zone.
        m_zone = qgetenv("TZ");
        // The C library takes over a changed TZ at tzset, so the two calls belong together and
        // must come before a date is formatted.
        qputenv("TZ", "UTC");
        tzset();
        QObject::connect(&page, &TExaltationForgeHistoryPageController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(action->getType()); });
        page.setGameSession(session);
    }
    ~ExaltationForgeHistory() override
    {
        // The environment belongs to the whole test process; restoring the zone keeps later tests
        // from inheriting this one.
        qputenv("TZ", m_zone);
        tzset();
    }

    // Collects one role from top to bottom as text, so a whole column is compared at once and a
    // wrong order shows in the failure.
    QStringList column(int role)
    {
        QStringList values;
        for (int row = 0; row < page.historyModel().rowCount(); ++row)
            values << page.historyModel().index(row, 0).data(role).toString();
        return values;
    }

    QByteArray m_zone;
    std::shared_ptr<TForgeSession> session = std::make_shared<TForgeSession>();
    TExaltationForgeHistoryPageController page;
    QAbstractItemModelTester tester { &page.historyModel(), QAbstractItemModelTester::FailureReportingMode::Fatal };
    // Only the action types are kept here, because the history page's requests are told apart by
    // their type alone.
    std::vector<int32_t> published;
};

TEST_F(ExaltationForgeHistory, NewestFirstWithSecondsHighlightsAndEscapedDescriptions)
{
    // The arguments are the current page, the number of pages and the entries. An entry has its
    // time in seconds, the action, a description and whether it is highlighted.
    session->storage->setHistory(0, 2,
        { { 100, "Fusion", "first", false }, { 300, "Transfer", "<b>Lanternhelm</b>", true },
            { 200, "Fusion", "second", false }, { 200, "Conversion", "third", false } });

    // The zone is UTC and the epoch starts at midnight, so 300 seconds read as 00:05:00, 200 as
    // 00:03:20 and 100 as 00:01:40.
    EXPECT_EQ(column(Qt::UserRole + 1),
        (QStringList {
            "1970-01-01, 00:05:00", "1970-01-01, 00:03:20", "1970-01-01, 00:03:20", "1970-01-01, 00:01:40" }));
    // Only the highlighted entry is wrapped in a colour. The two entries at 200 seconds stay as
    // given, the fusion before the conversion, although the order of times is reversed.
    EXPECT_EQ(column(Qt::UserRole + 2),
        (QStringList { "<font color=\"#3fbbca\">Transfer</font>", "Fusion", "Conversion", "Fusion" }))
        << "equal times keep the server's order";
    // The action column may hold markup, the description must not: its angle brackets become
    // entities, so a description with tags is shown as plain characters.
    EXPECT_EQ(column(Qt::UserRole + 3).front(), "&lt;b&gt;Lanternhelm&lt;/b&gt;");
    EXPECT_EQ(page.numberOfPages(), 2);
}

TEST_F(ExaltationForgeHistory, ALongPageOfEqualTimesKeepsTheServersOrder)
{
    std::vector<exaltation::TExaltationStorage::THistoryEntry> entries;
    QStringList expected[2];
    // An unstable sort can leave a short list of equal keys in order by chance; with 40 entries
    // and two distinct times a lost order is likely to show.
    for (int i = 0; i < 40; ++i) {
        // Every third entry, 0, 3, 6 and so on up to 39, has the later time. These 14 come first,
        // followed by the other 26, each group in its original sequence.
        const bool later = i % 3 == 0;
        entries.push_back({ later ? 200u : 100u, "Fusion", QString::number(i), false });
        expected[later ? 0 : 1] << QString::number(i);
    }
    session->storage->setHistory(0, 1, entries);

    EXPECT_EQ(column(Qt::UserRole + 3), expected[0] + expected[1]);
}

TEST_F(ExaltationForgeHistory, ShowingTheTabAsksForTheFirstPageAndPagingLeavesItToTheHandler)
{
    // The storage starts on page 3 of 5, so there is a page on either side to move to.
    session->storage->setHistory(3, 5, {});
    page.showDialogTab();
    page.requestNextPage();
    page.requestPreviousPage();
    // Showing the tab publishes 295, the next page 296 and the previous page 297. Each is a bare
    // request without a page number.
    EXPECT_EQ(published, (std::vector<int32_t> { 295, 296, 297 }));
    // Paging does not touch the current page: it still reads 3 because the storage has received no
    // new history.
    EXPECT_EQ(page.currentPageId(), 3);
}

class ExaltationForgeDialog : public ::testing::Test {
protected:
    ExaltationForgeDialog()
    {
        client::registerQmlComponentTypes();
        // The result dialog's header shows a picture of the interface's strips.
        shared::registerImageProviders(&engine);
        window.resize(800, 600);
        // QML mistakes such as a failed binding only reach the engine's warnings and fail no call.
        // Collecting them from the start lets the tests end by requiring an empty list.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                warnings << error.toString();
        });
        QObject::connect(&dialog, &TExaltationForgeDialogController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
        // The session is set while the dialog is still closed; the tests open it afterwards
        // through a game action.
        dialog.setGameSession(session);
    }

    std::vector<int32_t> publishedTypes() const
    {
        std::vector<int32_t> types;
        for (const auto& action : published)
            types.push_back(action->getType());
        return types;
    }

    // Finds the page through the loader that the dialog's QML names forgePageLoader. The result is
    // null both when there is no such loader and when it holds no item, so callers check it before
    // use.
    QQuickItem* loadedPage() const
    {
        const auto loaders = dialogtest::findItems(dialog.getQmlItem(), "forgePageLoader");
        return loaders.isEmpty() ? nullptr : qvariant_cast<QQuickItem*>(loaders.front()->property("item"));
    }

    testsupport::TIdTranslator translator;
    // The engine and the window stand before the dialog because it is constructed with them and
    // must be gone before they are.
    QQmlEngine engine;
    QQuickWindow window;
    QStringList warnings;
    std::shared_ptr<TForgeSession> session = std::make_shared<TForgeSession>();
    TExaltationForgeDialogController dialog { std::make_shared<config::TClientOptions>(), &engine,
        window.contentItem() };
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

TEST_F(ExaltationForgeDialog, OpeningReadOnlyShowsTheHistoryAndAsksForTheBalances)
{
    // A simple action carries nothing but its type. In these tests 289 opens the forge read-only,
    // 291 opens it for use and 290 closes it.
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(289));

    ASSERT_TRUE(dialog.getQmlItem());
    EXPECT_TRUE(dialog.readOnlyMode());
    EXPECT_EQ(dialog.dialogTab(), TExaltationForgeDialogController::History);
    std::vector<int32_t> balances;
    // The published actions are mixed, so the balance requests are picked out by their class.
    // Their order is part of the check that follows.
    for (const auto& action : published)
        if (const auto request = std::dynamic_pointer_cast<input::TGameActionRequestResourceBalance>(action))
            balances.push_back(request->getResourceKind());
    EXPECT_EQ(balances, (std::vector<int32_t> { 0, 1, 70, 71, 72 }));
    EXPECT_EQ(publishedTypes().back(), 295) << "the history tab asks for its first page";
    ASSERT_TRUE(loadedPage());
    EXPECT_EQ(loadedPage()->objectName(), "exaltationForgeHistoryPage");

    // A fusion's details, as long as the forge writes them, read whole on the two lines of their row.
    const QString details = QStringLiteral("sword of tier 1 fused with sword into sword of tier 2");
    // The history arrives after the dialog has opened, as an answer to the request for the first
    // page would, and the visible page has to take it up.
    session->storage->setHistory(0, 1, { { 300, "Fusion", details, false } });
    window.resize(800, 600);
    window.show();
    // The list's row must be created and laid out before the text can tell whether it was cut; the
    // pending events are handled for that.
    QCoreApplication::processEvents();
    QList<QQuickItem*> cells;
    // A std::function is needed because the lambda calls itself. It walks childItems, the visual
    // tree, since rows created by a view are not found reliably among the QObject children.
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (item->inherits("QQuickText") && item->property("text").toString() == details)
            cells << item;
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(dialog.getQmlItem());
    // Exactly one match also shows that the text is in a single element; the front() calls below
    // rely on it.
    ASSERT_EQ(cells.size(), 1);
    EXPECT_FALSE(cells.front()->property("truncated").toBool())
        << cells.front()->property("lineCount").toInt() << " of " << cells.front()->property("maximumLineCount").toInt()
        << " lines";

    // The dialog was opened read-only, and 291 would otherwise open it for use on the fusion tab,
    // so both the mode and the tab are checked again.
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(291));
    EXPECT_TRUE(dialog.readOnlyMode()) << "a refresh while open leaves the dialog as it is";
    EXPECT_EQ(dialog.dialogTab(), TExaltationForgeDialogController::History);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(ExaltationForgeDialog, EveryTabLoadsItsPageAndATabOutsideTheFourShowsNone)
{
    // The groups are set before opening, so the fusion page has rows to build when it is loaded
    // and their QML is covered by the warnings check as well.
    session->storage->setFusionGroups({ { { emberHelm, 1, 2 }, { frostHelm, 1, 1 } } });
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(291));
    EXPECT_FALSE(dialog.readOnlyMode());
    EXPECT_EQ(dialog.dialogTab(), TExaltationForgeDialogController::Fusion);
    const std::vector<std::pair<TExaltationForgeDialogController::EDialogTab, QString>> tabs {
        { TExaltationForgeDialogController::Fusion, "exaltationForgeFusionPage" },
        { TExaltationForgeDialogController::Transfer, "exaltationForgeTransferPage" },
        { TExaltationForgeDialogController::Conversion, "exaltationForgeConversionPage" },
        { TExaltationForgeDialogController::History, "exaltationForgeHistoryPage" },
    };
    for (const auto& [tab, pageName] : tabs) {
        dialog.requestTabSwitch(tab);
        // No events are handled between the switch and this check, so the page has to be loaded by
        // the time requestTabSwitch returns.
        ASSERT_TRUE(loadedPage()) << pageName.toStdString();
        EXPECT_EQ(loadedPage()->objectName(), pageName);
    }
    // The loop ended on the history tab, so asking for it again must not signal a change.
    QSignalSpy changed(&dialog, &TExaltationForgeDialogController::dialogTabChanged);
    dialog.requestTabSwitch(TExaltationForgeDialogController::History);
    EXPECT_EQ(changed.count(), 0) << "the current tab again";

    // 7 is none of the four tabs. The dialog falls back to its initial state without a tab, and
    // the loader then holds no item.
    dialog.requestTabSwitch(static_cast<TExaltationForgeDialogController::EDialogTab>(7));
    EXPECT_EQ(dialog.dialogTab(), TExaltationForgeDialogController::NoTabInitialState);
    EXPECT_FALSE(loadedPage());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(ExaltationForgeDialog, AnUnpricedFusionShowsQuestionMarksAndReadOnlyDisablesTheButtons)
{
    // There are two kinds with one object each, so choosing the ember helm selects the frost helm
    // without a further step. No base data is set, which leaves the pair without a price.
    session->storage->setFusionGroups({ { { emberHelm, 1, 1 }, { frostHelm, 1, 1 } } });
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(291));
    dialog.fusionPage().fusionObjectSelected(emberHelm, 1);
    ASSERT_EQ(dialog.fusionPage().resourceObjectTypeId(), frostHelm);
    QQuickItem* page = loadedPage();
    ASSERT_TRUE(page);
    const auto find = [page](const QString& name) {
        const auto items = dialogtest::findItems(page, name);
        return items.isEmpty() ? nullptr : items.front();
    };
    QQuickItem* gold = find("goldPrice");
    ASSERT_TRUE(gold);
    // The price element exposes its inner text item as a property, so the text is read through
    // that object rather than searched for.
    EXPECT_EQ(qvariant_cast<QObject*>(gold->property("amountText"))->property("text").toString(), "???");
    EXPECT_FALSE(find("fusionButton")->isEnabled()) << "no price, whatever the balance";
    EXPECT_TRUE(find("successChanceButton")->isEnabled() == false) << "no exalted core";

    dialog.showDialog(true);
    dialog.requestTabSwitch(TExaltationForgeDialogController::Fusion);
    page = loadedPage();
    ASSERT_TRUE(page);
    EXPECT_FALSE(find("successChanceButton")->isEnabled());
    EXPECT_FALSE(find("tierLossButton")->isEnabled());
    EXPECT_FALSE(find("fusionButton")->isEnabled());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(ExaltationForgeDialog, ThePlayerClosingPublishesTheResetTheServerClosingDoesNot)
{
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(291));
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(290));
    EXPECT_FALSE(dialog.getQmlItem());
    // Opening with 291 has published nothing either, in contrast to the read-only opening, which
    // asks for the balances.
    EXPECT_TRUE(published.empty());

    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(291));
    // The player's way out: beyond removing the item it publishes 292, and nothing else. The list
    // was empty before, so the comparison covers the whole exchange.
    dialog.requestClose();
    EXPECT_FALSE(dialog.getQmlItem());
    EXPECT_EQ(publishedTypes(), std::vector<int32_t> { 292 });
    // The tab is reset as well, so the next opening does not start from the one shown last.
    EXPECT_EQ(dialog.dialogTab(), TExaltationForgeDialogController::NoTabInitialState);
}

TEST_F(ExaltationForgeDialog, ResultsAndErrorsShowTheirDialogs)
{
    exaltation::TExaltationResultInfo result;
    result.isFusion = true;
    result.wasSuccessful = true;
    result.inputObjectTypeId = emberHelm;
    result.inputObjectUpgradeTier = 1;
    result.resultObjectTypeId = emberHelm;
    result.resultObjectUpgradeTier = 2;
    // The forge dialog itself has not been opened: it passes the result on to its own result
    // dialog, which shows independently.
    dialog.handleGameAction(std::make_shared<input::TGameActionShowExaltationResultDialog>(result));
    ASSERT_TRUE(dialog.resultDialog().getQmlItem());
    EXPECT_EQ(dialog.resultDialog().resultObjectUpgradeTier(), 2);
    const auto buttons = dialogtest::findItems(dialog.resultDialog().getQmlItem(), "resultButton");
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_FALSE(buttons.front()->isEnabled()) << "until the animation ends";

    // Switching to a transfer gives the second result a visible difference, so the isFusion check
    // proves that the new data was taken over.
    result.isFusion = false;
    // Kept to compare with the item made for the second result; it is not used after that result
    // arrives.
    QQuickItem* first = dialog.resultDialog().getQmlItem();
    dialog.handleGameAction(std::make_shared<input::TGameActionShowExaltationResultDialog>(result));
    EXPECT_NE(dialog.resultDialog().getQmlItem(), first) << "a new result makes a new item";
    EXPECT_FALSE(dialog.resultDialog().isFusion());

    dialog.resultDialog().requestClose();
    EXPECT_FALSE(dialog.resultDialog().getQmlItem());
    // Closing clears the result too. Ids are not negative, so the zero sum means that both were
    // reset.
    EXPECT_EQ(dialog.resultDialog().resultObjectTypeId() + dialog.resultDialog().inputObjectTypeId(), 0);

    // A message action of type 299 goes to the forge's own message dialog, a third item beside the
    // forge and the result.
    dialog.handleGameAction(std::make_shared<input::TGameActionShowMessageDialog>(299, "The anvil is cold."));
    EXPECT_TRUE(dialog.messageDialog().getQmlItem());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

} // namespace
} // namespace quarn::gamewindow::forgetests
