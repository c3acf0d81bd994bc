// The cyclopedia's items tab on a small set of object types: its categories, list filters, selection,
// the paced inspection requests, NPC texts, own values and the party's prices.
#include "gamewindow/cyclopedia/TItemInfoDialogController.h"

#include "config/TClientOptions.h"
#include "game/EInspectionListWindow.h"
#include "gamewindow/records/MarketCategories.h"
#include "gamewindow/records/TQmlObjectCategory.h"
#include "gamewindow/records/TInspectObjectQMLData.h"
#include "gamewindow/itemlists/TAppearanceTypeListModel.h"
#include "support/TIdTranslator.h"

#include "CyclopediaTestSupport.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

using appearances::EObjectCategory;
using namespace cyclopediatest;
namespace pp = protobuf::protocol;

// Each test starts with a tab already shown for a live session. Time comes from the fake clock and
// server requests are caught as signals, so no test waits or needs a connection.
class ItemInfoTab : public ::testing::Test {
protected:
    ItemInfoTab()
    {
        // The configuration is loaded before the tab receives the session, so the tab meets
        // storages that are already set up for the character. Showing the tab comes last, once
        // session and premium storage are in place.
        session->configuration->loadCharacterConfiguration(7);
        tab.setGameSession(session);
        tab.setPremiumTimeStorage(session->premium);
        tab.showDialogTab();
    }

    // Returns the ids in the order of the visible rows, so comparing the vector checks filtering
    // and sorting together.
    std::vector<uint16_t> listedTypes()
    {
        std::vector<uint16_t> ids;
        for (int row = 0; row < tab.listModel().rowCount(); ++row)
            ids.push_back(tab.listModel().displayTypeIdAt(row));
        return ids;
    }

    // Plays the timer's expiry without waiting: the clock moves by the interval the tab chose,
    // then the slot runs directly. It returns void because the fatal assertion inside needs that,
    // and such a failure leaves just this helper, not the calling test.
    void fireInspectionTimer()
    {
        ASSERT_TRUE(tab.inspectionTimer().isActive());
        clock->advanceMilliseconds(tab.inspectionTimer().interval());
        // The slot is found by name at run time. Renaming it would still compile, but this call
        // would then do nothing except log a warning.
        QMetaObject::invokeMethod(&tab, "onInspectRequestTimeoutReached");
    }

    // Unpacks the object's type id from each recorded message, in sending order. A selection that
    // was replaced before its request went out leaves no entry.
    std::vector<uint32_t> requestedInspections() const
    {
        std::vector<uint32_t> ids;
        for (const QList<QVariant>& call : inspectionRequests)
            ids.push_back(call.at(0).value<pp::GameclientMessageInspectObject>().object().type_id());
        return ids;
    }

    // Declaration order matters from here on: the tab takes the clock and the session's
    // appearances, and the tester and the spy attach to objects created above them.
    testsupport::TIdTranslator translator;
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<TCyclopediaTestSession> session = std::make_shared<TCyclopediaTestSession>();
    TItemInfoDialogController tab { session->appearances, std::make_shared<config::TClientOptions>(), clock };
    QAbstractItemModelTester tester { &tab.listModel(), QAbstractItemModelTester::FailureReportingMode::Fatal };
    // Attached before the constructor body runs, so requests caused by showing the tab would be
    // recorded as well.
    QSignalSpy inspectionRequests { session->cyclopediaHandler.get(),
        &cyclopedia::TCyclopediaProtocolMessageHandler::sendInspectObject };
};

// Checks the position of the two inserted categories, 28 and 30, relative to their neighbours
// instead of a full expected list, so the test holds for whatever names the translator returns.
TEST_F(ItemInfoTab, CategoriesLeaveOutTheCoinsAndPlaceGoldAndUnsortedByName)
{
    std::vector<int> identifiers;
    for (QObject* entry : tab.categories())
        identifiers.push_back(static_cast<TQmlObjectCategory*>(entry)->getCategoryIdentifier());
    EXPECT_EQ(std::count(identifiers.begin(), identifiers.end(), 23), 0);
    const auto text = [&](size_t index) {
        return static_cast<TQmlObjectCategory*>(tab.categories().at(static_cast<int>(index)))->getText();
    };
    // Each stands before the first of the fixed list whose name does not sort before its own.
    for (const int placed : { 28, 30 }) {
        const auto at = std::find(identifiers.begin(), identifiers.end(), placed);
        ASSERT_NE(at, identifiers.end()) << placed;
        const size_t index = static_cast<size_t>(std::distance(identifiers.begin(), at));
        // True until the loop passes the placed entry itself. Before that point each fixed name
        // must sort below the placed one, and from then on a single following name decides.
        bool before = true;
        for (size_t other = 0; other < identifiers.size(); ++other) {
            if (other == index) {
                before = false;
                continue;
            }
            // The inserted entries are not measured against each other, because each was placed by
            // comparing it with the fixed list.
            if (identifiers[other] == 28 || identifiers[other] == 30)
                continue;
            if (before) {
                EXPECT_LT(text(other), text(index)) << placed;
            } else {
                // Just the next fixed entry has to sort at or after the placed one. The loop stops
                // there, so nothing is claimed about the order of the entries that follow.
                EXPECT_GE(text(other), text(index)) << placed;
                break;
            }
        }
    }
    EXPECT_EQ(identifiers.size(), 26u);
}

TEST_F(ItemInfoTab, AllWeaponsListsEveryWeaponAndOffersClassifications)
{
    QSignalSpy enabled(&tab, &TItemInfoDialogController::enableTierAndClassificationSelectionChanged);
    // 29 gathers several market categories: the axe and the club both appear although neither is
    // filed under it. The four flags are the list filters, all off.
    tab.requestCategorySelect(29, false, false, false, false);
    EXPECT_TRUE(tab.enableTierAndClassificationSelection());
    EXPECT_EQ(tab.indexOfSelectedClassification(), 0);
    EXPECT_EQ(tab.availableClassifications(),
        (QStringList { qtTrId("market_filter_class_all"), qtTrId("market_filter_class_none") }));
    // Ordered by name, so Ember Club comes before Thorn Axe despite its higher id.
    EXPECT_EQ(listedTypes(), (std::vector<uint16_t> { emberClubId, thornAxeId }));
    EXPECT_GE(enabled.count(), 1);

    // "None" leaves the weapons without a classification.
    tab.onClassificationFilterWasSelected(1, {}, false, false, false, false, false);
    EXPECT_EQ(listedTypes(), (std::vector<uint16_t> { emberClubId }));

    // Clubs hold no classified weapon.
    tab.requestCategorySelect(18, false, false, false, false);
    // With no classified type in the category the choice is switched off: the index becomes -1 and
    // the list holds one empty text instead of being empty.
    EXPECT_FALSE(tab.enableTierAndClassificationSelection());
    EXPECT_EQ(tab.indexOfSelectedClassification(), -1);
    EXPECT_EQ(tab.availableClassifications(), QStringList { QString() });
    EXPECT_EQ(listedTypes(), (std::vector<uint16_t> { emberClubId }));
}

TEST_F(ItemInfoTab, TheSameCategoryTwiceDoesNotRefilter)
{
    tab.requestCategorySelect(14, true, false, false, false);
    // The spies are created after the first selection, so they see just the second, identical one.
    // Both signals are watched because a filter change may reorder rows or remove them.
    QSignalSpy layoutChanged(&tab.listModel(), &QAbstractItemModel::layoutChanged);
    QSignalSpy rowsRemoved(&tab.listModel(), &QAbstractItemModel::rowsRemoved);
    tab.requestCategorySelect(14, true, false, false, false);
    EXPECT_EQ(layoutChanged.count() + rowsRemoved.count(), 0);
    // The same category with one flag changed is a new request and must go through, otherwise
    // switching a filter off would have no effect.
    tab.requestCategorySelect(14, false, false, false, false);
    EXPECT_EQ(tab.listModel().filter().filterByLevel, false);
    EXPECT_EQ(listedTypes(), (std::vector<uint16_t> { lanternId }));
}

TEST_F(ItemInfoTab, ASearchSelectsAllClassifications)
{
    // Nothing is selected at the start, so the index 0 below must come from the search.
    ASSERT_EQ(tab.indexOfSelectedClassification(), -1);
    tab.requestNameSelect("o", false, false, false, false);
    EXPECT_TRUE(tab.enableTierAndClassificationSelection());
    EXPECT_EQ(tab.indexOfSelectedClassification(), 0);
    // Three names contain the letter o. Brass Lantern and Ember Club do not, and the matches are
    // in order of name, not of id. A search also crosses the category borders.
    EXPECT_EQ(listedTypes(), (std::vector<uint16_t> { quillId, mossCoinId, thornAxeId }));
    const auto context = boost::get<TItemInfoCyclopediaContext>(tab.currentContext());
    // A search belongs to no category, which the context records as -1. Restoring relies on this
    // to tell a search from a category.
    EXPECT_EQ(context.categoryIdentifier, -1);
    EXPECT_EQ(context.nameFilter, "o");
}

TEST_F(ItemInfoTab, RestoringASearchOrASingleTypeAsksQmlForIt)
{
    QSignalSpy nameRequests(&tab, &TItemInfoDialogController::setNameFilterRequest);
    QSignalSpy rowRequests(&tab, &TItemInfoDialogController::itemListSelectionRequest);
    QSignalSpy filterRequests(&tab, &TItemInfoDialogController::filterOptionsUpdateRequest);
    // The fields are category, name filter, four filter flags and selected type, with 0 for no
    // type. This context therefore describes a plain search.
    tab.restoreContext(TItemInfoCyclopediaContext { -1, "quill", true, false, false, true, 0 });
    ASSERT_EQ(nameRequests.count(), 1);
    // The tab does not apply the text itself but asks the view to, so the input field and the list
    // cannot drift apart.
    EXPECT_EQ(nameRequests.at(0).at(0).toString(), "quill");
    ASSERT_EQ(filterRequests.count(), 1);
    EXPECT_EQ(filterRequests.at(0), (QList<QVariant> { true, false, false, true }));

    // With neither a category nor a name but with a type, the list is narrowed to that one type.
    // It is then at row 0, which is the row the view is asked to select.
    tab.restoreContext(TItemInfoCyclopediaContext { -1, {}, false, false, false, false, quillId });
    EXPECT_EQ(listedTypes(), (std::vector<uint16_t> { quillId }));
    EXPECT_EQ(tab.selectedObjectTypeId(), quillId);
    // Several row requests may be sent while the list is rebuilt. The last one counts, so the test
    // does not fix their number.
    ASSERT_GE(rowRequests.count(), 1);
    EXPECT_EQ(rowRequests.last().at(0).toInt(), 0);
    const auto context = boost::get<TItemInfoCyclopediaContext>(tab.currentContext());
    EXPECT_EQ(context.selectedObjectTypeId, quillId);

    QSignalSpy categoryRequests(&tab, &TItemInfoDialogController::categoryListSelectionRequest);
    tab.restoreContext(TItemInfoCyclopediaContext { 14, {}, false, false, false, false, 0 });
    ASSERT_EQ(categoryRequests.count(), 1);
    // The signal carries a position in the category list, not the category's identifier, so it has
    // to be mapped back before comparing with 14.
    const int position = categoryRequests.at(0).at(0).toInt();
    EXPECT_EQ(static_cast<TQmlObjectCategory*>(tab.categories().at(position))->getCategoryIdentifier(), 14);
    // 23 is the category left out of the list. It has no position to request, and the earlier
    // count of 1 must stand.
    tab.restoreContext(TItemInfoCyclopediaContext { 23, {}, false, false, false, false, 0 });
    EXPECT_EQ(categoryRequests.count(), 1) << "a category the list does not hold is not selected";

    // The context type is shared between tabs. One that belongs to another tab is refused with an
    // exception instead of being ignored.
    EXPECT_THROW(tab.restoreContext(TMapInfoCyclopediaContext {}), std::invalid_argument);
}

TEST_F(ItemInfoTab, InspectionsWaitAQuietTenthOfASecondAndThenHalfASecondBetween)
{
    // Starts the clock at ten seconds, well beyond the half-second gap, so a comparison with time
    // zero cannot lengthen the first wait.
    clock->setNanoseconds(10'000'000'000);
    tab.requestItemSelect(lanternId);
    EXPECT_EQ(tab.inspectionTimer().interval(), 100);
    fireInspectionTimer();
    // Selected at the very moment the first request went out, so the full gap of 500 ms applies.
    tab.requestItemSelect(quillId);
    EXPECT_EQ(tab.inspectionTimer().interval(), 500);
    // 150 ms of the gap have passed, which leaves 500 - 150 = 350 ms. That is longer than the
    // quiet period of 100 ms, so the gap decides the interval.
    clock->advanceMilliseconds(150);
    tab.requestItemSelect(emberClubId);
    EXPECT_EQ(tab.inspectionTimer().interval(), 350);
    fireInspectionTimer();
    // The quill was replaced while it waited and is not requested at all. The two requests go out
    // at 10.1 and 10.6 seconds, exactly the minimum distance apart.
    EXPECT_EQ(requestedInspections(), (std::vector<uint32_t> { lanternId, emberClubId }));

    // Until the answer, a placeholder shows; answers for other windows are not the tab's.
    auto* placeholder = qobject_cast<TInspectObjectQMLData*>(tab.inspectData());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->getObjectName().isEmpty());
    EXPECT_TRUE(placeholder->getObjectInformation().contains("iteminfo_loading_second_column"));
    TInspectObjectData answer;
    answer.name = "Ember <b>Club</b>";
    answer.details.emplace_back("Weight", "<i>52 oz</i>");
    // The same answer is first sent for the ordinary inspection window. The tab must keep its
    // placeholder object, hence the pointer comparison.
    emit session->protocolHandler->inspectObjectDataReceived({ answer }, game::EInspectionListWindow::Inspect);
    EXPECT_EQ(tab.inspectData(), placeholder);
    emit session->protocolHandler->inspectObjectDataReceived(
        { answer }, game::EInspectionListWindow::CyclopediaItemInfo);
    auto* shown = qobject_cast<TInspectObjectQMLData*>(tab.inspectData());
    ASSERT_NE(shown, nullptr);
    // The name keeps its tags as they came, while the details are escaped. The two differ because
    // one is displayed as plain text and the other is built into rich text.
    EXPECT_EQ(shown->getObjectName(), "Ember <b>Club</b>") << "shown as plain text";
    EXPECT_FALSE(shown->getObjectInformation().contains("<i>")) << "the server's line is escaped for rich text";
}

// Shows the NPC entry's four parts, so that a test sees them all.
class TNpcTextTranslator : public QTranslator {
public:
    // Qt asks the translator installed last first, so this one takes precedence over those
    // installed before it until its destructor removes it.
    TNpcTextTranslator() { QCoreApplication::installTranslator(this); }
    ~TNpcTextTranslator() override { QCoreApplication::removeTranslator(this); }
    // A translator without a loaded file counts as empty, and installing an empty one is reported
    // as a failure. This override makes Qt treat it as filled.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        const QString id = QString::fromLatin1(sourceText);
        if (id == "iteminfo_npcdata")
            return "%1|%2|%3|%4";
        if (id == "iteminfo_npcdata_other_currency")
            return "in %1";
        // Other ids come back unchanged, so the expectations can name an id wherever the wording
        // does not matter.
        return id;
    }
};

TEST_F(ItemInfoTab, NpcListsAreOrderedByPriceThenPlaceThenName)
{
    TNpcTextTranslator npcTexts;
    // The first number of an entry feeds npcSellData and the second npcBuyData, and a 0 keeps the
    // NPC out of that list. Orvel has 100 and 0 and appears once, Brann has 80 and 40 and appears
    // in both.
    session->appearances->types[quillId].npcTradeData
        = std::make_shared<std::vector<appearances::TNpcTradeData>>(std::vector<appearances::TNpcTradeData> {
            { "Orvel", { "Brackwater" }, 100, 0, {} },
            { "Tamsin", { "Brackwater" }, 0, 50, {} },
            { "Hollis", { "Amberfold" }, 0, 50, trade::TObjectTypeCurrency { uint16_t(mossCoinId) } },
            { "Brann", { "Amberfold", "Brackwater" }, 80, 40, trade::TQuestFlagCurrency { "scales" } },
            { "Aldo", { "Brackwater" }, 0, 50, {} },
        });
    tab.requestItemSelect(quillId);
    // Highest price first. The three at 50 are ordered by place, Amberfold before Brackwater, and
    // the two in Brackwater by name. An object currency shows the type's name, and two places
    // collapse into one general text.
    EXPECT_EQ(tab.npcBuyData(),
        (QStringList { "50|in Moss Coin|Hollis|Amberfold", "50|iteminfo_npcdata_common_currency|Aldo|Brackwater",
            "50|iteminfo_npcdata_common_currency|Tamsin|Brackwater",
            "40|in scales|Brann|iteminfo_npc_multiple_locations" }));
    // Lowest price first, the reverse of the other list: in both, the best offer for the player
    // stands on top.
    EXPECT_EQ(tab.npcSellData(),
        (QStringList { "80|in scales|Brann|iteminfo_npc_multiple_locations",
            "100|iteminfo_npcdata_common_currency|Orvel|Brackwater" }));
    // The lantern has no trade data, so the entries of the previous selection must be cleared and
    // not left standing.
    tab.requestItemSelect(lanternId);
    EXPECT_TRUE(tab.npcBuyData().isEmpty());
}

TEST_F(ItemInfoTab, OwnValuesAreStoredEmptiedAndNegativeOnesRefused)
{
    tab.requestItemSelect(quillId);
    QSignalSpy valueChanged(&tab, &TItemInfoDialogController::lootValueChanged);
    // Clearing a value that was not set is no change and sends no signal, which spares listeners a
    // needless update.
    tab.requestCustomSaleValue("");
    EXPECT_EQ(valueChanged.count(), 0) << "no value was set before";
    tab.requestCustomSaleValue("1200");
    EXPECT_EQ(session->prices->getCustomPrice(quillId), 1200u);
    EXPECT_EQ(tab.userDefinedValueString(), "1200");
    tab.requestCustomSaleValue("-5");
    EXPECT_EQ(session->prices->getCustomPrice(quillId), 1200u) << "a negative value would become a huge price";
    // An empty text removes the stored value, and the storage then answers 0. That differs from
    // the refused input above, which leaves 1200 in place.
    tab.requestCustomSaleValue("");
    EXPECT_EQ(session->prices->getCustomPrice(quillId), 0u);
    // Hiding the tab drops the selection's values, so both texts fall back to 0.
    tab.hideDialogTab();
    EXPECT_EQ(tab.userDefinedValueString(), "0");
    EXPECT_EQ(tab.lootValueString(), "0");
}

// Sending needs three things together: the party flag, the player's own id as leader and the
// leader's prices in use. The first case meets them all and each later case breaks exactly one.
TEST_F(ItemInfoTab, OnlyThePartyLeaderUsingTheirPricesSendsThem)
{
    QSignalSpy sent(
        session->cyclopediaHandler.get(), &cyclopedia::TCyclopediaProtocolMessageHandler::sendPartyHuntAnalyser);
    tab.requestItemSelect(quillId);
    struct {
        uint8_t partyFlag;
        uint32_t leader;
        bool leaderPrices;
        bool sends;
    } cases[] = {
        { 4, 0x10000001, true, true },
        { 4, 0x10000001, false, false },
        { 4, 0x10000002, true, false },
        { 2, 0x10000001, true, false },
    };
    // Raised before each request, giving 11, 12, 13 and 14. Each case thus really changes the
    // price, and a missing message cannot be put down to an unchanged value.
    uint32_t value = 10;
    for (const auto& c : cases) {
        session->player->setPartyFlag(c.partyFlag);
        session->partyHunt->setPartyLeaderID(c.leader);
        session->partyHunt->setLootType(c.leaderPrices);
        // Counts the messages of this case alone, because the spy keeps those of the earlier
        // cases.
        const int before = sent.count();
        tab.requestCustomSaleValue(QString::number(++value));
        EXPECT_EQ(sent.count() - before, c.sends ? 1 : 0) << int(c.partyFlag) << " " << c.leader;
    }
    ASSERT_GE(sent.count(), 1);
    // The message holds just the price that changed, not the whole price list.
    const auto message = sent.at(0).at(0).value<pp::GameclientMessagePartyHuntAnalyser>();
    ASSERT_EQ(message.prices_size(), 1);
    EXPECT_EQ(message.prices(0).type_id(), quillId);
}

TEST_F(ItemInfoTab, TrackingStopsAtTheLimitWithoutPremium)
{
    // These four and the fern leaf added below make five tracked types, which fills the limit. The
    // quill is kept untracked so that it can be the one refused.
    for (const uint16_t id : { lanternId, thornAxeId, emberClubId, mossCoinId })
        session->tracking->trackItem(id, false, false);
    session->appearances->add(3600, "Fern Leaf", EObjectCategory::CATEGORY_CREATURE_PRODUCTS);
    session->tracking->trackItem(3600, false, false);
    tab.requestItemSelect(quillId);
    EXPECT_FALSE(tab.canTrackAdditionalItems());
    QSignalSpy trackingChanged(&tab, &TItemInfoDialogController::trackingChanged);
    // The refusal still signals a tracking change once, so a view that has already switched its
    // control rereads the state and finds it off.
    tab.requestItemTracking(true);
    EXPECT_FALSE(session->tracking->isItemTracked(quillId));
    EXPECT_EQ(trackingChanged.count(), 1);
    tab.requestItemSelect(lanternId);
    EXPECT_TRUE(tab.isTracked());
    // Tracking can still be ended at the limit. It leaves four types, and the tab again reports
    // room for another.
    tab.requestItemTracking(false);
    EXPECT_FALSE(tab.isTracked());
    EXPECT_TRUE(tab.canTrackAdditionalItems());
}

TEST_F(ItemInfoTab, WithoutASessionNothingIsListedOrSelectedForTheServer)
{
    // The fixture has already given the tab a session, so this covers losing one as well as having
    // none.
    tab.setGameSession(nullptr);
    tab.showDialogTab();
    // The letter a occurs in Brass Lantern and Thorn Axe, so the empty list comes from the lacking
    // session and not from the search text.
    tab.requestNameSelect("a", false, false, false, false);
    EXPECT_TRUE(listedTypes().empty());
    // Selecting must not start the inspection timer, since there is no handler to send the request
    // through. The getters below have to answer with neutral values instead of reaching for the
    // session's storages.
    tab.requestItemSelect(lanternId);
    EXPECT_FALSE(tab.inspectionTimer().isActive());
    EXPECT_EQ(tab.lootValueString(), "0");
    EXPECT_FALSE(tab.isTracked());
    EXPECT_FALSE(tab.canTrackAdditionalItems());
    EXPECT_EQ(tab.blackWhiteListType(), 0);
}

} // namespace
} // namespace quarn::gamewindow::tests
