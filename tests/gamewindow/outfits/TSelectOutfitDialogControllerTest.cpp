// The outfit dialog with its real document and script, offscreen: its lists, filters, presets, the game actions
// it confirms with, the store link and the clipboard.
#include "gamewindow/outfits/TSelectOutfitDialogController.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "client/QmlModuleRegistration.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TOutfitDialogStorage.h"
#include "game/TSelectOutfitDialogData.h"
#include "gamesession/TPlayerProtocolMessageHandler.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "input/IGameAction.h"
#include "input/TGameActionSetHirelingOutfit.h"
#include "input/TGameActionSetPlayerOutfit.h"
#include "input/TGameActionSetShowOffSocketConfiguration.h"
#include "qmlcomponents/TOutfitColorQmlType.h"
#include "qmlcomponents/TOutfitPresetQmlType.h"
#include "store/TGameActionOpenStore.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

using qmlcomponents::TOutfitColorQmlType;
using qmlcomponents::TOutfitPresetQmlType;
using Mode = TSelectOutfitDialogController::EDialogMode;

// Outfits whose idle pictures have two layers can be coloured; every other id is unknown.
class TLayeredOutfits : public appearances::TAppearancesManager {
public:
    // Builds one outfit type for each given id, with an idle frame group as its only group.
    explicit TLayeredOutfits(std::set<uint16_t> layered)
    {
        for (const uint16_t id : layered) {
            appearances::TAppearanceType type;
            type.id = id;
            type.kind = appearances::EAppearanceKind::OUTFIT;
            appearances::TAppearanceTypeSpritesInfo sprites;
            // The second layer is what makes an outfit colourable in these tests; an id left out
            // of the set is reported as not colourable.
            sprites.layers = 2;
            type.insertFrameGroup(appearances::EFrameGroup::OUTFIT_IDLE, sprites);
            m_types.emplace(id, type);
        }
    }
    // Throws for another kind or an unknown id, so hasAppearanceType() is the way to ask first.
    // The reference points into m_types, which is filled only by the constructor, and stays valid
    // while the manager lives.
    const appearances::TAppearanceType& getAppearanceType(appearances::EAppearanceKind kind, uint16_t id) const override
    {
        const auto found = m_types.find(id);
        if (kind != appearances::EAppearanceKind::OUTFIT || found == m_types.end())
            throw std::invalid_argument("unknown outfit");
        return found->second;
    }
    bool hasAppearanceType(appearances::EAppearanceKind kind, uint16_t id) const override
    {
        return kind == appearances::EAppearanceKind::OUTFIT && m_types.count(id) > 0;
    }

private:
    std::map<uint16_t, appearances::TAppearanceType> m_types;
};

// Supplies the two things the dialog takes from a session here: the handler that signals an
// opening and the storage that holds the offer and the presets.
class TOutfitTestSession : public game::IGameSession {
public:
    std::shared_ptr<game::TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override
    {
        return handler;
    }
    std::shared_ptr<game::TOutfitDialogStorage> getOutfitDialogStorage() const override { return storage; }

    // Must stay above handler, whose initialiser takes this storage; members are initialised in
    // the order of their declaration.
    std::shared_ptr<game::TOutfitDialogStorage> storage = std::make_shared<game::TOutfitDialogStorage>();
    std::shared_ptr<game::TPlayerProtocolMessageHandler> handler
        = std::make_shared<game::TPlayerProtocolMessageHandler>(nullptr, nullptr, nullptr, storage, nullptr, false);
};

// How an entry of the offer can be had, used as its last field. The expected list order is owned,
// golden, token, store, so it does not follow these numbers.
enum : int32_t { Owned = 0, StoreSold = 1, Golden = 2, Token = 3 };

// Ids of the invented outfits, mounts and summon skins.
constexpr uint16_t wayfarerMale = 140;
constexpr uint16_t wayfarerFemale = 141;
constexpr uint16_t thornweaver = 152;
constexpr uint16_t thornguard = 153;
constexpr uint16_t lanternBearer = 160;
constexpr uint16_t gildedHerald = 171;
constexpr uint16_t emberToken = 172;
constexpr uint16_t mossStag = 801;
constexpr uint16_t saltDrake = 802;
constexpr uint16_t cinderWisp = 901;

// Goes through the real preset type, so the result has the format the preset list reads. Colours
// and add-ons keep their defaults.
QJsonObject presetJson(const QString& name, int outfit, int mount, int summon)
{
    TOutfitPresetQmlType preset;
    preset.setName(name);
    preset.setOutfitID(outfit);
    preset.setMountID(mount);
    preset.setSummonID(summon);
    return preset.toJsonObject();
}

// Runs the real controller and document against an invented session. Tests open the dialog through
// the handler's signal and find the confirmed actions in published.
class SelectOutfitDialog : public ::testing::Test {
protected:
    SelectOutfitDialog()
    {
        // Registration has to come before the first opening, when the document that uses these
        // types is loaded.
        client::registerQmlComponentTypes();
        input::registerGameActionMetaType();
        TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
        window.resize(900, 700);
        // Stands in for the game's input handling: actions are kept in the order they were
        // published, and later checks address them by index.
        QObject::connect(&dialog, &TSelectOutfitDialogController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
        // Connects the dialog to the handler; until then showSelectOutfitDialog() would open
        // nothing.
        dialog.setGameSession(session);
    }
    ~SelectOutfitDialog() override { TDialogStackController::instance().reset(); }

    // The server's offer: three owned, a store outfit, a golden and a token outfit, two mounts and a summon skin.
    std::shared_ptr<game::TSelectOutfitDialogData> data(int32_t mode)
    {
        // Starts from an empty protocol message, and the fields the tests need are then set by
        // hand.
        auto offer = std::make_shared<game::TSelectOutfitDialogData>(protobuf::protocol::GameserverMessageOutfit());
        offer->mode = mode;
        offer->outfitId = wayfarerMale;
        offer->outfitHead = 7;
        offer->outfitTorso = 19;
        offer->outfitLegs = 40;
        // The colour table has 133 entries, so 132 is the highest valid index.
        offer->outfitDetail = 132;
        // A bit for each add-on: 1 is the first, 2 the second, 3 both. The worn outfit therefore
        // has only the second.
        offer->outfitAddons = 2;
        offer->mountId = mossStag;
        offer->summonId = cinderWisp;
        // Wayfarer is a full pair. Lantern Bearer has 0 as its partner, which stands for no outfit
        // and must not be counted as an owned id.
        offer->outfitsForBothGenders = { { wayfarerMale, wayfarerFemale }, { 0, lanternBearer } };
        // The entries are not in display order, so the list test can tell sorting from mere
        // copying. The number after the name is the store offer, and the one after that holds the
        // add-on bits.
        offer->outfits
            = { { thornguard, "Thornguard", 77, 0, StoreSold }, { emberToken, "Ember Token Robe", 0, 0, Token },
                  { wayfarerMale, "Wayfarer", 0, 3, Owned }, { gildedHerald, "Gilded Herald", 0, 0, Golden },
                  { thornweaver, "Thornweaver", 0, 1, Owned }, { lanternBearer, "Lantern Bearer", 0, 0, Owned } };
        offer->mounts = { { mossStag, "Moss Stag", 0, Owned }, { saltDrake, "Salt Drake", 91, StoreSold } };
        offer->summons = { { cinderWisp, "Cinder Wisp", 0, Owned } };
        // Comes back unchanged as the hireling value when mode 3 is confirmed.
        offer->value9 = 4411;
        // Read back through randomMount() and passed on in the player outfit action.
        offer->flag12 = true;
        // Position, stack position and type id are needed in mode 6, whose action must name the
        // same socket again.
        offer->socketPosition = worldmap::TWorldMapCoordinate(32100, 31900, 7);
        offer->socketStackPosition = 2;
        offer->socketTypeId = 3350;
        offer->lookDirection = 1;
        return offer;
    }

    // The signal carries no data, so the offer has to be in the storage before it is emitted.
    void open(int32_t mode)
    {
        session->storage->selectOutfitDialogData = data(mode);
        emit session->handler->showSelectOutfitDialog();
    }

    // Reads the rows a model shows, in their shown order. On a filter model this covers sorting
    // and filtering together.
    static std::vector<int> ids(QAbstractItemModel& model)
    {
        std::vector<int> found;
        for (int row = 0; row < model.rowCount(); ++row)
            found.push_back(model.index(row, 0).data(TCustomiseCharacterModel::OutfitIDRole).toInt());
        return found;
    }

    // A preset as the document would hand it over on confirming. The colour indices differ from
    // one another, so a mix-up between parts or between outfit and mount would show in the checks.
    std::unique_ptr<TOutfitPresetQmlType> choice(int outfit, uint8_t head, bool first, bool second, int mount)
    {
        auto preset = std::make_unique<TOutfitPresetQmlType>();
        preset->setOutfitID(outfit);
        preset->getOutfitColor()->setHeadColorIndex(head);
        preset->getOutfitColor()->setTorsoColorIndex(20);
        preset->getOutfitColor()->setLegsColorIndex(30);
        preset->getOutfitColor()->setDetailColorIndex(40);
        preset->setOutfitFirstAddOn(first);
        preset->setOutfitSecondAddOn(second);
        preset->setMountID(mount);
        preset->getMountColor()->setHeadColorIndex(1);
        preset->getMountColor()->setTorsoColorIndex(2);
        preset->getMountColor()->setLegsColorIndex(3);
        preset->getMountColor()->setDetailColorIndex(4);
        preset->setSummonID(cinderWisp);
        return preset;
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory
        = std::make_shared<appearances::TAppearanceInstanceFactory>(
            std::make_shared<TLayeredOutfits>(std::set<uint16_t> { wayfarerMale, thornguard }));
    std::shared_ptr<TOutfitTestSession> session = std::make_shared<TOutfitTestSession>();
    // Declared after factory, engine, window and options, because its initialiser uses them.
    TSelectOutfitDialogController dialog { factory, &engine, window.contentItem(), nullptr, options };
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

TEST_F(SelectOutfitDialog, OpensFromTheServersMessageWithTheRealDocument)
{
    // Constructing the controller loads no document; the first message does.
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    open(0);
    ASSERT_NE(dialog.getQmlItem(), nullptr) << "the document and its script load";
    EXPECT_TRUE(dialog.isShown());
    EXPECT_EQ(dialog.getQmlItem()->property("caption").toString(), qtTrId("select_outfit_caption"));
    EXPECT_EQ(dialog.getQmlItem()->property("controller").value<QObject*>(), &dialog);
    EXPECT_EQ(dialog.dialogMode(), Mode::SelectOutfit);
    EXPECT_EQ(dialog.direction(), qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection::EAST);
    EXPECT_TRUE(dialog.randomMount()) << "taken from the server's offer";
    EXPECT_EQ(dialog.hsvColors().size(), 133);
    // The document's own working preset, filled from the offer, which the player then edits.
    auto* current = dialog.getQmlItem()->property("current").value<TOutfitPresetQmlType*>();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getOutfitID(), wayfarerMale) << "the document starts from the worn outfit";
    EXPECT_EQ(current->getOutfitColor()->getDetailColorIndex(), 132);
    EXPECT_TRUE(current->getOutfitSecondAddOn());
    EXPECT_TRUE(dialog.getQmlItem()->property("okEnabled").toBool());

    // The dialog is still open on each pass, so this also covers a new offer replacing the one on
    // show.
    for (const int mode : { 1, 2, 3, 4, 5, 6 }) {
        open(mode);
        EXPECT_EQ(static_cast<int>(dialog.dialogMode()), mode);
    }
    // A number outside 0 to 6 must not reach the document as a mode and falls back to
    // SelectOutfit.
    for (const int unknown : { 7, -1 }) {
        open(unknown);
        EXPECT_EQ(dialog.dialogMode(), Mode::SelectOutfit) << unknown;
    }
}

TEST_F(SelectOutfitDialog, ListsOwnedThenGoldenTokenAndStoreOutfits)
{
    // The testers are attached to empty models before open(), so they also watch the filling.
    // Fatal ends the run at the first broken model rule.
    QAbstractItemModelTester outfitsTester(&dialog.outfits(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester rowsTester(
        &dialog.outfits().rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester presetsTester(&dialog.presets(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    open(0);
    // Within the owned group the order of the offer is kept; by name, Lantern Bearer would come
    // before Wayfarer.
    EXPECT_EQ(ids(dialog.outfits()),
        (std::vector<int> { wayfarerMale, thornweaver, lanternBearer, gildedHerald, emberToken, thornguard }));
    EXPECT_EQ(ids(dialog.mounts()), (std::vector<int> { mossStag, saltDrake }));
    EXPECT_EQ(ids(dialog.summons()), (std::vector<int> { cinderWisp }));
    EXPECT_EQ(dialog.outfits().rows().property("count").toInt(), 6);

    // The last row is the store outfit, the only one here with an offer id.
    const QModelIndex store = dialog.outfits().index(5, 0);
    EXPECT_EQ(store.data(TCustomiseCharacterModel::OutfitNameRole).toString(), "Thornguard");
    EXPECT_EQ(store.data(TCustomiseCharacterModel::OfferIDRole).toInt(), 77);
    EXPECT_EQ(store.data(TCustomiseCharacterModel::OutfitTypeRole).toInt(), StoreSold);
    EXPECT_TRUE(store.data(TCustomiseCharacterModel::CanBeColorizedRole).toBool());
    const QModelIndex wayfarer = dialog.outfits().index(0, 0);
    EXPECT_TRUE(wayfarer.data(TCustomiseCharacterModel::FirstAddOnRole).toBool());
    EXPECT_TRUE(wayfarer.data(TCustomiseCharacterModel::SecondAddOnRole).toBool());
    EXPECT_TRUE(wayfarer.data(TCustomiseCharacterModel::CanBeColorizedRole).toBool());
    // Thornweaver is not among the layered ids given to the factory.
    EXPECT_FALSE(dialog.outfits().index(1, 0).data(TCustomiseCharacterModel::CanBeColorizedRole).toBool());
    // A role number past the known ones must give an invalid value.
    EXPECT_FALSE(wayfarer.data(TCustomiseCharacterModel::OutfitIDRole + 20).isValid());
    // Delegates in the document reach the roles by these names, so renaming one breaks the QML
    // side without a compile error.
    EXPECT_EQ(dialog.outfits().rows().roleNames().value(TCustomiseCharacterModel::OtherGenderOutfitIDRole),
        "otherGenderOutfitID");
}

TEST_F(SelectOutfitDialog, OwnedFilterAndNameFilterHoldTogether)
{
    open(0);
    TCustomizeCharacterSortProxyModel& outfits = dialog.outfits();
    // Upper case on purpose: the match ignores case and finds both Thorn outfits. The owned filter
    // then removes Thornguard, which is sold in the store.
    outfits.setOutfitNameFilter("THO");
    EXPECT_EQ(ids(outfits), (std::vector<int> { thornweaver, thornguard }));
    outfits.setShowOnlyOwnOutfits(true);
    EXPECT_EQ(ids(outfits), (std::vector<int> { thornweaver }));
    EXPECT_EQ(outfits.numberOfOwnedOutfits(), 3) << "the owned rows of the whole list, whatever the filter shows";
    outfits.resetFilter();
    EXPECT_EQ(outfits.rowCount(), 6);
    EXPECT_FALSE(outfits.showOnlyOwnOutfits());
    EXPECT_TRUE(outfits.outfitNameFilter().isEmpty());

    // Left switched on across the next open(), to show that the filter is reset by the new offer.
    outfits.setShowOnlyOwnOutfits(true);
    open(0);
    EXPECT_EQ(outfits.rowCount(), 6) << "a new offer shows every row again";
}

TEST_F(SelectOutfitDialog, GenderTwinsCountAsOwned)
{
    open(0);
    // Outfits, mounts and summon skins share one set. Wayfarer's female id enters through its
    // owned twin, while the partner 0 and the ids for sale, golden or token stay out.
    EXPECT_EQ(dialog.ownedIds(),
        (std::unordered_set<uint16_t> {
            wayfarerMale, wayfarerFemale, thornweaver, lanternBearer, mossStag, cinderWisp }));
    // The other id is the partner in a real pair, the outfit's own id when it is in no pair, and 0
    // when the partner is 0. Gender 2 covers both cases without a usable twin, even though Lantern
    // Bearer is listed second.
    struct TCase {
        int row;
        int gender;
        int other;
    };
    // Rows in list order: Wayfarer (first of a pair), Thornweaver (no pair), Lantern Bearer (second of a pair with 0).
    for (const TCase& c : std::vector<TCase> { { 0, 0, wayfarerFemale }, { 1, 2, thornweaver }, { 2, 2, 0 } }) {
        SCOPED_TRACE(c.row);
        const QModelIndex row = dialog.outfits().index(c.row, 0);
        EXPECT_EQ(row.data(TCustomiseCharacterModel::OutfitGenderRole).toInt(), c.gender);
        EXPECT_EQ(row.data(TCustomiseCharacterModel::OtherGenderOutfitIDRole).toInt(), c.other);
    }
}

TEST_F(SelectOutfitDialog, PresetsShowWhetherEverythingInThemIsOwned)
{
    // Set before open(), which fills the preset list from the storage. The last entry lacks what a
    // preset needs, to show how unreadable data is treated.
    session->storage->customiseCharacterPresets
        = { presetJson("Road", wayfarerFemale, saltDrake, 0), presetJson("Walk", wayfarerFemale, 0, cinderWisp),
              presetJson("Shop", thornguard, mossStag, 0), QJsonObject { { "name", "broken" } } };
    open(0);
    ASSERT_EQ(dialog.presets().rowCount(), 4);
    const auto owned = [this](int row) {
        return dialog.presets().index(row).data(TOutfitPresetsModel::EverythingOwnedRole).toBool();
    };
    EXPECT_FALSE(owned(0)) << "a mount from the store";
    // The preset names Wayfarer's female id, which counts only because the male one is owned, and
    // its summon skin is owned as well.
    EXPECT_TRUE(owned(1)) << "no mount holds nothing back";
    // The mount is owned but Thornguard is not, and one missing part is enough.
    EXPECT_FALSE(owned(2));
    EXPECT_FALSE(owned(3)) << "an unreadable preset keeps its place";
    EXPECT_EQ(dialog.presets().index(3).data(TOutfitPresetsModel::JsonDataRole).toJsonObject(),
        (QJsonObject { { "name", "broken" } }));
    // The mark depends on what is owned at the moment, so it belongs to the list and must not leak
    // into the saved presets.
    EXPECT_FALSE(session->storage->customiseCharacterPresets[0].contains("everythingOwned")) << "never stored";

    open(1);
    EXPECT_EQ(dialog.presets().rowCount(), 0) << "trying outfits has no presets";
    // Mode 6 has a preset list of its own, separate from the character's four.
    session->storage->configureShowOffSocketPresets = { presetJson("Plinth", thornweaver, 0, 0) };
    open(6);
    EXPECT_EQ(dialog.presets().rowCount(), 1);
}

TEST_F(SelectOutfitDialog, PresetEditsChangeTheModesListAndAnnounceIt)
{
    session->storage->customiseCharacterPresets
        = { presetJson("Road", wayfarerMale, 0, 0), presetJson("Walk", thornweaver, 0, 0) };
    open(0);
    QSignalSpy changed(session->storage.get(), &game::TOutfitDialogStorage::customizeCharacterPresetsChanged);
    QSignalSpy toSave(session->storage.get(), &game::TOutfitDialogStorage::configurationChangedFromUserInput);
    // Reads the names from the storage and not from the model, so a stale list cannot hide a wrong
    // edit.
    const auto names = [this] {
        QStringList found;
        for (const QJsonObject& preset : session->storage->customiseCharacterPresets)
            found << preset.value("name").toString();
        return found;
    };

    // The list has two entries, so 5 is neither a place to replace nor the value that appends.
    dialog.outfitPresetsSaveIndex(presetJson("Dusk", lanternBearer, 0, 0), 5);
    EXPECT_EQ(changed.count(), 1) << "an index outside the list changes nothing but is announced";
    EXPECT_EQ(names(), (QStringList { "Road", "Walk" }));
    // Index -1 appends, and an index inside the list replaces that entry: Dusk goes to the end,
    // then Noon takes the place of Walk.
    dialog.outfitPresetsSaveIndex(presetJson("Dusk", lanternBearer, 0, 0), -1);
    dialog.outfitPresetsSaveIndex(presetJson("Noon", thornweaver, 0, 0), 1);
    EXPECT_EQ(names(), (QStringList { "Road", "Noon", "Dusk" }));
    EXPECT_EQ(dialog.presets().rowCount(), 3) << "the announcement refreshes the list";

    dialog.outfitPresetsDeleteIndex(5);
    dialog.outfitPresetsDeleteIndex(-2);
    // Still the three save calls; the two deletions before this line add nothing.
    EXPECT_EQ(changed.count(), 3) << "deleting outside the list announces nothing";
    dialog.outfitPresetsDeleteIndex(0);
    EXPECT_EQ(names(), (QStringList { "Noon", "Dusk" }));

    // Opens a second dialog filled with the present name. The preset changes only when
    // onOkClicked() delivers the new one.
    dialog.outfitPresetsRenameIndex(1);
    EXPECT_TRUE(dialog.renameDialog().isShown());
    EXPECT_EQ(dialog.renameDialog().enteredText, "Dusk");
    EXPECT_EQ(dialog.renameDialog().maxInputLength, 60);
    dialog.renameDialog().onOkClicked("Harbour Dusk");
    EXPECT_EQ(names(), (QStringList { "Noon", "Harbour Dusk" }));
    // Three saves, one deletion and one renaming.
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(toSave.count(), changed.count()) << "every announced edit marks the character's configuration for saving";

    open(1);
    const int before = changed.count();
    dialog.outfitPresetsSaveIndex(presetJson("Ignored", thornweaver, 0, 0), -1);
    dialog.outfitPresetsDeleteIndex(0);
    EXPECT_EQ(changed.count(), before) << "trying outfits edits no presets";
    EXPECT_EQ(names(), (QStringList { "Noon", "Harbour Dusk" }));
}

TEST_F(SelectOutfitDialog, ConfirmingPublishesWhatTheModeAsksForAndCloses)
{
    QSignalSpy closed(&dialog, &TSelectOutfitDialogController::dialogClosed);
    open(0);
    // The temporary preset lives until the end of this statement, so the raw pointer is good only
    // during the call. The last two arguments are the look direction and whether the socket is
    // shown.
    dialog.setCharacterConfiguration(choice(thornweaver, 9, true, true, mossStag).get(), 2, false);
    ASSERT_EQ(published.size(), 1u);
    // Actions arrive as the common interface; the cast proves which kind the mode produced before
    // its fields are read.
    const auto* own = dynamic_cast<const input::TGameActionSetPlayerOutfit*>(published[0].get());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getType(), 103);
    EXPECT_EQ(own->getOutfitId(), thornweaver);
    EXPECT_EQ(std::vector<int>({ own->getHead(), own->getTorso(), own->getLegs(), own->getDetail() }),
        (std::vector<int> { 9, 20, 30, 40 }));
    // First add-on 1 plus second add-on 2.
    EXPECT_EQ(own->getAddOns(), 3);
    EXPECT_EQ(own->getMountId(), mossStag);
    EXPECT_EQ(
        std::vector<int>({ own->getMountHead(), own->getMountTorso(), own->getMountLegs(), own->getMountDetail() }),
        (std::vector<int> { 1, 2, 3, 4 }));
    EXPECT_EQ(own->getSummonSkinId(), cinderWisp);
    // The preset does not carry this; it comes from the offer.
    EXPECT_TRUE(own->getRandomMount());
    EXPECT_EQ(dialog.getQmlItem(), nullptr);

    open(3);
    dialog.setCharacterConfiguration(choice(lanternBearer, 5, true, true, 0).get(), 0, false);
    ASSERT_EQ(published.size(), 2u);
    const auto* hireling = dynamic_cast<const input::TGameActionSetHirelingOutfit*>(published[1].get());
    ASSERT_NE(hireling, nullptr);
    EXPECT_EQ(hireling->getType(), 104);
    EXPECT_EQ(hireling->getOutfitId(), lanternBearer);
    EXPECT_EQ(hireling->getHead(), 5);
    // Here the add-ons travel as two separate flags instead of the bits used for the player.
    EXPECT_TRUE(hireling->getFirstAddOn());
    EXPECT_TRUE(hireling->getSecondAddOn());
    EXPECT_EQ(hireling->getHirelingValue(), 4411);

    open(6);
    // The direction 0x103 is 259, and its low byte is 3. Only the second add-on is chosen, so the
    // add-on bits below are 2.
    dialog.setCharacterConfiguration(choice(thornweaver, 9, false, true, mossStag).get(), 0x103, true);
    ASSERT_EQ(published.size(), 3u);
    const auto* socket = dynamic_cast<const input::TGameActionSetShowOffSocketConfiguration*>(published[2].get());
    ASSERT_NE(socket, nullptr);
    EXPECT_EQ(socket->getType(), 106);
    EXPECT_EQ(socket->getCoordinate(), worldmap::TWorldMapCoordinate(32100, 31900, 7));
    EXPECT_EQ(socket->getStackPosition(), 2);
    EXPECT_EQ(socket->getTypeId(), 3350);
    // 9, 20, 30 and 40 are 0x09, 0x14, 0x1E and 0x28, which gives 0x281E1409. The mount's 1, 2, 3
    // and 4 are packed in the same way.
    EXPECT_EQ(socket->getOutfitColours(), 0x281E1409u) << "head, torso, legs, detail from the lowest byte";
    EXPECT_EQ(socket->getAddOns(), 2);
    EXPECT_EQ(socket->getMountColours(), 0x04030201u);
    EXPECT_EQ(socket->getLookDirection(), 3) << "the low 8 bits";
    EXPECT_TRUE(socket->getShowSocket());

    for (const int mode : { 1, 2, 4, 5 }) {
        open(mode);
        dialog.setCharacterConfiguration(choice(thornweaver, 1, false, false, 0).get(), 2, false);
        EXPECT_EQ(dialog.getQmlItem(), nullptr) << mode;
    }
    EXPECT_EQ(published.size(), 3u) << "the other modes only close";
    // Three confirmations that published an action and four that only closed.
    EXPECT_EQ(closed.count(), 7);
}

TEST_F(SelectOutfitDialog, TheStoreLinkClosesAndOpensTheOffer)
{
    open(0);
    dialog.onClickedOpenStoreOffer(77);
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    ASSERT_EQ(published.size(), 1u);
    const auto* store = dynamic_cast<const input::TGameActionOpenStore*>(published[0].get());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getType(), 223);
    // Compared as a whole with the parameters built for an offer; the fields after it show that no
    // category is requested beside the offer.
    EXPECT_EQ(store->getOpenParameters(), store::TStoreOpenParameters::forOfferID(0, 77));
    EXPECT_EQ(store->getOpenParameters().offerID, 77u);
    EXPECT_EQ(store->getOpenParameters().categoryDeepLink, -1);
}

TEST_F(SelectOutfitDialog, ColoursAndPresetsGoThroughTheClipboardAndBack)
{
    TOutfitColorQmlType colour;
    colour.setHeadColorIndex(3);
    colour.setTorsoColorIndex(50);
    colour.setLegsColorIndex(99);
    colour.setDetailColorIndex(132);
    dialog.copyToClipboard(&colour);
    // The caller owns the returned object, and its type follows from what the clipboard holds,
    // hence the cast.
    std::unique_ptr<QObject> pasted(dialog.createFromClipboard());
    auto* pastedColour = qobject_cast<TOutfitColorQmlType*>(pasted.get());
    ASSERT_NE(pastedColour, nullptr);
    EXPECT_NE(pastedColour, &colour);
    EXPECT_EQ(pastedColour->toJsonObject(), colour.toJsonObject());

    const auto preset = choice(thornweaver, 9, true, false, mossStag);
    preset->setName("Harbour");
    dialog.copyToClipboard(preset.get());
    // Deletes the pasted colour, so pastedColour must not be used from here on.
    pasted.reset(dialog.createFromClipboard());
    auto* pastedPreset = qobject_cast<TOutfitPresetQmlType*>(pasted.get());
    ASSERT_NE(pastedPreset, nullptr);
    EXPECT_EQ(pastedPreset->toJsonObject(), preset->toJsonObject());

    const QString before = QGuiApplication::clipboard()->text();
    // The controller is a QObject but neither a colour nor a preset, so the clipboard has to keep
    // the text of the copied preset.
    dialog.copyToClipboard(&dialog);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), before) << "other objects are ignored";
    // Text that cannot be read as a colour or a preset gives null, so the document has to check
    // the result before using it.
    for (const char* garbage : { "not base64 at all", "", "oWFhAQ" }) {
        QGuiApplication::clipboard()->setText(garbage);
        EXPECT_EQ(dialog.createFromClipboard(), nullptr) << garbage;
    }
}

TEST_F(SelectOutfitDialog, PastingInTheDocumentTurnsColoursBeyondTheTableIntoTheFirst)
{
    open(0);
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    // Written straight from JSON and not through a colour object, so indices past the table reach
    // the clipboard as they stand.
    QGuiApplication::clipboard()->setText(::shared::TClipboardHelper().convertJsonObjectToBase64String(
        QJsonObject { { "head", 133 }, { "torso", 200 }, { "legs", 12 }, { "detail", 132 } }));
    // Calls the document's own function by name to refresh canPaste for the text just placed on
    // the clipboard.
    QMetaObject::invokeMethod(item, "updateCanPaste");
    EXPECT_TRUE(item->property("canPaste").toBool());
    QMetaObject::invokeMethod(item, "paste");
    auto* edited = item->property("editedColour").value<TOutfitColorQmlType*>();
    ASSERT_NE(edited, nullptr);
    // Indices run from 0 to 132, so 133 is the first one outside and becomes 0 like 200, while 132
    // is kept.
    EXPECT_EQ(
        edited->toJsonObject(), (QJsonObject { { "head", 0 }, { "torso", 0 }, { "legs", 12 }, { "detail", 132 } }));
}

TEST_F(SelectOutfitDialog, WithoutASessionNothingOpensAndSettingsAnnounceOnlyChanges)
{
    // The fixture had connected this session, and its handler is still alive, so the emit below
    // tests that the connection was dropped.
    dialog.setGameSession(nullptr);
    emit session->handler->showSelectOutfitDialog();
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    // These getters are bound to the offer and must give a plain false while there is none.
    EXPECT_FALSE(dialog.showOutfit()) << "no offer yet";
    EXPECT_FALSE(dialog.isMounted());
    QSignalSpy show(&dialog, &TSelectOutfitDialogController::showChanged);
    dialog.setShowFloor(true);
    dialog.setShowMovement(true);
    dialog.setShowMovement(true);
    dialog.setShowOnlyOwnMounts(true);
    // Four calls but two announcements; the repeated setShowMovement(true) writes the value
    // already held.
    EXPECT_EQ(show.count(), 2);
}

} // namespace
} // namespace quarn::gamewindow::tests
