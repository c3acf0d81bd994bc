// The store's QML objects: coin and sale texts against a fake clock, the placeholder rule of descriptions, the
// transaction history's texts and pages, and the category comparison.
#include "store/StoreTexts.h"
#include "store/TQmlStoreCategory.h"
#include "store/TQmlStoreOffer.h"
#include "store/TQmlStoreOfferQuantityConfiguration.h"
#include "store/TQmlStoreTransactionHistoryPage.h"
#include "store/TQmlStoreVisualisation.h"
#include "store/TQmlTransactionHistoryEntry.h"

#include "support/TFakeClockService.h"

#include <QCoreApplication>
#include <QHash>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

namespace quarn::store {
namespace {

// Knows only the ids a test gives it; every other id stays untranslated.
class TStoreTextsTranslator : public QTranslator {
public:
    // Qt asks the most recently installed translator first, so these texts win over those of a
    // translator installed earlier. An application object has to exist by now.
    explicit TStoreTextsTranslator(QHash<QString, QString> texts)
        : m_texts(std::move(texts))
    {
        QCoreApplication::installTranslator(this);
    }
    // Runs before m_texts is destroyed, so no lookup can reach a map that is already gone.
    ~TStoreTextsTranslator() override { QCoreApplication::removeTranslator(this); }
    // The base class calls itself empty while it has no translation file loaded, and Qt reports
    // installing an empty translator as a failure. This one answers from its map instead.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        // A missing id gives a null QString, which Qt reads as "not found", so the lookup goes on
        // and ends at the id itself.
        return m_texts.value(QString::fromUtf8(sourceText));
    }

private:
    QHash<QString, QString> m_texts;
};

// Seconds since the Unix epoch. The value fits the unsigned 32 bits of saleEnd, and times
// 1'000'000'000 it gives 1.8e18 nanoseconds, which still fits int64_t.
constexpr int64_t now = 1'800'000'000;

class StoreQmlObjects : public ::testing::Test {
protected:
    // A fixture member, so the texts are installed before each test body and removed after it. The
    // sale description takes its arguments by number: %1 end date, %2 time left, %3 price, %4
    // discount, %5 base price, %6 name, %7 quantity. The bonus text holds a placeholder of its
    // own, to show that expanded text is not expanded again.
    TStoreTextsTranslator translator { {
        { "store_coin_amount", "%1 coin" },
        { "store_coin_amount_plural", "%1 coins" },
        { "store_offer_sale_short", "-%1% %2" },
        { "store_offer_sale_timed_day", "day %1" },
        { "store_offer_sale_timed_day_plural", "days %1" },
        { "store_offer_sale_timed_hour", "hour %1" },
        { "store_offer_sale_timed_hour_plural", "hours %1" },
        { "store_offer_sale_timed_minutes", "minutes" },
        { "store_offer_sale_timed_day_short", "%1d" },
        { "store_offer_sale_timed_hour_short", "%1h" },
        { "store_offer_sale_timed_minutes_short", "<1h" },
        { "store_offer_sale_description", "[%7 %6 until %1 (%2): %3 for %5, -%4%]" },
        { "store_transaction_gift", "gift" },
        { "store_transaction_refund", "refund" },
        { "store_description_placeholder_tier", "tier %1" },
        { "store_description_placeholder_bonus", "bonus {tier|9}" },
    } };
    std::shared_ptr<testsupport::TFakeClockService> clock
        = std::make_shared<testsupport::TFakeClockService>(now * 1'000'000'000);

    // `endsIn` counts seconds from `now` and is negative for a sale that is over. The result is
    // not on sale in every case: a price equal to the base price, or a saleEnd set to 0
    // afterwards, makes the QML object report no sale.
    static TStoreOfferQuantityConfiguration onSale(uint32_t price, uint32_t basePrice, int64_t endsIn)
    {
        TStoreOfferQuantityConfiguration configuration;
        configuration.offerID = 7;
        configuration.quantity = 5;
        configuration.price = price;
        configuration.basePrice = basePrice;
        configuration.highlightState = EStoreHighlightState::Sale;
        configuration.saleEnd = static_cast<uint32_t>(now + endsIn);
        configuration.canBeBought = true;
        return configuration;
    }
};

TEST_F(StoreQmlObjects, CoinAmountsUseTheSingularForOneOnly)
{
    EXPECT_EQ(formatCoinAmount(0), "0 coins");
    EXPECT_EQ(formatCoinAmount(1), "1 coin");
    EXPECT_EQ(formatCoinAmount(2), "2 coins");
    EXPECT_EQ(formatCoinAmount(1234567), "1,234,567 coins");
}

// The largest whole unit wins and the rest is dropped: 90 minutes read as 1 hour, 25 hours as 1
// day, 3 days and 2 hours as 3 days. Below one hour the text has no number, and from the moment
// the sale ends it is empty.
TEST_F(StoreQmlObjects, TheTimeLeftOfASaleInItsLongAndShortForms)
{
    struct Case {
        int64_t endsIn;
        const char* longForm;
        const char* shortForm;
    };
    const Case cases[] = {
        { 90 * 60, "hour 1", "1h" },
        { 40 * 60, "minutes", "<1h" },
        { 5 * 3600 + 1, "hours 5", "5h" },
        { 25 * 3600, "day 1", "1d" },
        { 3 * 86400 + 7200, "days 3", "3d" },
        { 0, "", "" },
        { -3600, "", "" },
    };
    for (const Case& c : cases) {
        const uint32_t saleEnd = static_cast<uint32_t>(now + c.endsIn);
        EXPECT_EQ(formatRemainingSaleTime(saleEnd, now, false), c.longForm) << c.endsIn;
        EXPECT_EQ(formatRemainingSaleTime(saleEnd, now, true), c.shortForm) << c.endsIn;
    }
}

TEST_F(StoreQmlObjects, ASaleReadsItsDiscountAndStaysOnSaleAfterItsEnd)
{
    // 750 of 1000 is 25% off, and 5400 seconds left read "1h" in the short form, so "-%1% %2"
    // becomes "-25% 1h".
    TQmlStoreOfferQuantityConfiguration running(onSale(750, 1000, 90 * 60), clock);
    EXPECT_TRUE(running.isOnSale());
    EXPECT_EQ(running.saleStringShort(), "-25% 1h");
    EXPECT_EQ(running.priceString(), "750");
    EXPECT_EQ(running.highlightState(), TQmlStoreOfferQuantityConfiguration::STATE_SALE);

    // The end time does not switch the sale off. Only the time text becomes empty, which leaves
    // the space before %2 at the end.
    TQmlStoreOfferQuantityConfiguration ended(onSale(750, 1000, -60), clock);
    EXPECT_TRUE(ended.isOnSale());
    EXPECT_EQ(ended.saleStringShort(), "-25% ");

    // An offset of 0 would set saleEnd to `now`, so the field is overwritten: a saleEnd of 0 means
    // there is no sale, even at a lower price.
    auto noEnd = onSale(750, 1000, 0);
    noEnd.saleEnd = 0;
    EXPECT_FALSE(TQmlStoreOfferQuantityConfiguration(noEnd, clock).isOnSale());
    EXPECT_FALSE(TQmlStoreOfferQuantityConfiguration(onSale(1000, 1000, 3600), clock).isOnSale()) << "no cheaper";
    EXPECT_TRUE(TQmlStoreOfferQuantityConfiguration(onSale(1000, 1000, 3600), clock).saleStringShort().isEmpty());

    auto disabled = onSale(10, 10, 0);
    disabled.canBeBought = false;
    // Escaping has to come before the newline turns into a break tag; the other way round the tag
    // itself would be escaped and shown as text.
    disabled.disabledReasons = { "Too far\naway", "No <room>" };
    disabled.currency = EStoreCurrency::TournamentCoins;
    const TQmlStoreOfferQuantityConfiguration reasons(disabled, clock);
    EXPECT_EQ(reasons.disabledReasons(), (QStringList { "Too far<br/>away", "No &lt;room&gt;" }))
        << "the server's text is escaped before it enters rich text";
    EXPECT_EQ(reasons.currencyType(), TQmlStoreOfferQuantityConfiguration::TOURNAMENT_COINS);
}

// A placeholder is a name in braces with an optional argument after a bar, looked up under the
// prefix store_description_placeholder_. One without a translation keeps its braces and its
// argument.
TEST_F(StoreQmlObjects, PlaceholdersExpandOnceAndOnlyWithATranslation)
{
    struct Case {
        const char* text;
        const char* expanded;
    };
    // "{tier|3}" finds "tier %1" and fills in 3, while "{tier}" has no argument and leaves %1
    // standing. "{bonus}" brings in "{tier|9}", which stays as it is because the result is not
    // scanned again. Spaces inside the braces prevent a match.
    const Case cases[] = {
        { "Level {tier|3} gear", "Level tier 3 gear" },
        { "{tier}", "tier %1" },
        { "{unknown} and {tier|2}", "{unknown} and tier 2" },
        { "{unknown|5}", "{unknown|5}" },
        { "{bonus}!", "bonus {tier|9}!" },
        { "a\nb {tier|1}\n", "a<br/>b tier 1<br/>" },
        { "{ tier }", "{ tier }" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(expandDescriptionPlaceholders(c.text), c.expanded) << c.text;
}

TEST_F(StoreQmlObjects, AnOfferWithoutDescriptionsShowsOnlyItsSales)
{
    TStoreOffer record;
    record.name = "Lamp & wick";
    // The first quantity is on sale; the second costs its base price, so it adds no sale text.
    record.quantityConfigurations = { onSale(80, 100, 25 * 3600), onSale(100, 100, 3600) };
    record.quantityConfigurations[1].canBeBought = false;
    record.tryOnType = EStoreTryOnType::PlayerOutfit;
    const TQmlStoreOffer offer(record, nullptr, clock);
    // The date is formatted in local time here, so the expected text follows the time zone of the
    // machine. Only %1 is a marker for arg(): the percent sign after 20 has no digit behind it and
    // stays.
    EXPECT_EQ(offer.description(),
        QStringLiteral("[5 Lamp &amp; wick until %1 (day 1): 80 coins for 100 coins, -20%]")
            .arg(QDateTime::fromSecsSinceEpoch(now + 25 * 3600).toString("yyyy-MM-dd, HH:mm:ss")));
    // One quantity that can be bought is enough for the offer, and one that cannot is enough for
    // the disabled mark, so both hold here.
    EXPECT_TRUE(offer.canBeBought());
    EXPECT_TRUE(offer.oneOrMoreQuantitiesDisabled());
    EXPECT_TRUE(offer.canTryOn());
    EXPECT_EQ(offer.quantities().size(), 2);

    // The sale texts come from the quantities, so without any quantity nothing is left to show.
    record.quantityConfigurations.clear();
    EXPECT_TRUE(TQmlStoreOffer(record, nullptr, clock).description().isEmpty());
}

TEST_F(StoreQmlObjects, ABothGenderPictureSwitchesTheSexItShows)
{
    TStoreVisualisation record;
    record.type = EStoreVisualisationType::BothGenderOutfits;
    record.maleAppearanceTypeId = 128;
    record.femaleAppearanceTypeId = 136;
    TQmlStoreVisualisation visualisation(record);
    QSignalSpy changed(&visualisation, &TQmlStoreVisualisation::genderToShowChanged);
    // The male outfit is shown until a gender is set.
    EXPECT_EQ(visualisation.appearanceTypeForGenderToShow(), 128);
    visualisation.setGenderToShow(TQmlStoreVisualisation::MALE);
    // Setting the gender already shown must not emit the signal.
    EXPECT_EQ(changed.count(), 0);
    visualisation.setGenderToShow(TQmlStoreVisualisation::FEMALE);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(visualisation.sexToShow(), 2);
    EXPECT_EQ(visualisation.appearanceTypeForGenderToShow(), 136);
}

TEST_F(StoreQmlObjects, HistoryEntriesShowTheirChangeAndPagesTheirNeighbours)
{
    struct Case {
        EStoreTransactionHistoryType kind;
        TStoreCredits amount;
        const char* change;
        TQmlTransactionHistoryEntry::EQmlTransactionType type;
    };
    // Zero counts as positive and gets a plus sign. For a refund or gift the word replaces the
    // amount whatever its sign, so -40 reads "refund" and has the gift-or-refund type, not the
    // negative one.
    const Case cases[] = {
        { EStoreTransactionHistoryType::PurchaseOrChange, 0, "+0", TQmlTransactionHistoryEntry::TRANSACTION_TYPE_POSITIVE },
        { EStoreTransactionHistoryType::PurchaseOrChange, 1500, "+1,500",
            TQmlTransactionHistoryEntry::TRANSACTION_TYPE_POSITIVE },
        { EStoreTransactionHistoryType::PurchaseOrChange, -250, "-250",
            TQmlTransactionHistoryEntry::TRANSACTION_TYPE_NEGATIVE },
        { EStoreTransactionHistoryType::Refund, -40, "refund", TQmlTransactionHistoryEntry::TRANSACTION_TYPE_GIFT_OR_REFUND },
        { EStoreTransactionHistoryType::Gift, 40, "gift", TQmlTransactionHistoryEntry::TRANSACTION_TYPE_GIFT_OR_REFUND },
    };
    for (const Case& c : cases) {
        TStoreTransactionHistoryEntry record;
        record.kind = c.kind;
        record.amount = c.amount;
        // Markup in the description must arrive escaped, so it is shown as text.
        record.description = "<i>Cape</i>";
        const TQmlTransactionHistoryEntry entry(record);
        EXPECT_EQ(entry.changeText(), c.change) << c.amount;
        EXPECT_EQ(entry.transactionType(), c.type) << c.amount;
        EXPECT_EQ(entry.description(), "&lt;i&gt;Cape&lt;/i&gt;");
    }

    struct PageCase {
        int32_t current;
        int32_t pages;
        bool next;
        bool previous;
    };
    // Page numbers start at 0: of 3 pages, page 0 has only a next one, page 1 both neighbours and
    // page 2 only a previous one. A count of 0 pages must offer neither.
    for (const PageCase& c : { PageCase { 0, 1, false, false }, PageCase { 0, 0, false, false },
             PageCase { 0, 3, true, false }, PageCase { 1, 3, true, true }, PageCase { 2, 3, false, true } }) {
        const TQmlStoreTransactionHistoryPage page(TStoreTransactionHistoryPage { c.current, c.pages, { {}, {} } });
        EXPECT_EQ(page.canLoadNextPage(), c.next) << c.current << "/" << c.pages;
        EXPECT_EQ(page.canLoadPreviousPage(), c.previous) << c.current << "/" << c.pages;
        EXPECT_EQ(page.transactionEntries().size(), 2);
    }
}

TEST_F(StoreQmlObjects, CategoriesDifferInNamePicturesOrAnySubcategory)
{
    // Each call builds its own child object, so two equal trees hold different child pointers.
    // They compare equal only if subcategories are compared by content and not by address. The
    // tree is returned by pointer because a QObject cannot be copied.
    const auto tree = [](const QString& childPicture) {
        return std::make_unique<TQmlStoreCategory>("Mounts", QStringList { "m.png" },
            QList<QObject*> { new TQmlStoreCategory("Fast", { childPicture }, {}) });
    };
    EXPECT_EQ(*tree("f.png"), *tree("f.png"));
    EXPECT_NE(*tree("f.png"), *tree("g.png"));
    EXPECT_NE(*tree("f.png"), TQmlStoreCategory("Mounts", { "m.png" }, {}));
    // The shorter picture list is a prefix of the longer one, so the comparison must also notice
    // the difference in length.
    EXPECT_NE(TQmlStoreCategory("Mounts", { "m.png" }, {}), TQmlStoreCategory("Mounts", { "m.png", "n.png" }, {}));
    EXPECT_NE(TQmlStoreCategory("Mounts", {}, {}), TQmlStoreCategory("Outfits", {}, {}));
}

} // namespace
} // namespace quarn::store
