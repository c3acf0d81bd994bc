/*
 * Checks the small objects that prepare imbuing values for QML: prices and chances as text, owned
 * against needed sources, the remaining share of a duration, and a slot button's change signal.
 * Each object is built directly from plain values, with no handler or storage involved. Expected
 * texts use English digit grouping.
 */
#include "imbuing/TQmlAstralSource.h"
#include "imbuing/TQmlExistingImbuement.h"
#include "imbuing/TQmlImbuementData.h"
#include "imbuing/TQmlImbuementSlots.h"
#include "support/TIdTranslator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::imbuing {
namespace {

TEST(ImbuingQmlRecords, TheChanceAndThePricesReadAsPercentAndGroupedDigits)
{
    TImbuementData imbuement(4);
    imbuement.successRate = 0.85;
    imbuement.goldCost = 150000;
    imbuement.protectionGoldCost = 25000;
    const TQmlImbuementData data(
        imbuement, { new TQmlAstralSource, new TQmlAstralSource, new TQmlAstralSource }, false, false);
    EXPECT_EQ(data.successRateString(), QStringLiteral("85%"));
    EXPECT_EQ(data.goldCostString(), QStringLiteral("150,000"));
    // 150,000 plus the 25,000 for protection.
    EXPECT_EQ(data.goldPlusProtectionGoldCost(), 175000);
    EXPECT_EQ(data.goldPlusProtectionGoldCostString(), QStringLiteral("175,000"));
    EXPECT_EQ(data.astralSources().size(), 3);
}

TEST(ImbuingQmlRecords, TheOwnedCountIsShortenedBesideTheNeededOne)
{
    testsupport::TIdTranslator translator;
    struct TCase {
        uint32_t required;
        uint32_t owned;
        QString text;
        bool enough;
    };
    // Large owned counts are shortened, 12000 to "12k", while the needed count stays in full. A
    // need of 0 gives no text at all but still counts as enough.
    const TCase cases[] = {
        { 25, 12000, QStringLiteral("imbuing_resource_count 12k 25"), true },
        { 25, 7, QStringLiteral("imbuing_resource_count 7 25"), false },
        { 0, 7, QString(), true },
    };
    for (const TCase& testCase : cases) {
        const TQmlAstralSource source(QStringLiteral("Lichen Tuft"), nullptr, testCase.required, testCase.owned);
        // The stand-in translation shows the id with the arguments filled in.
        EXPECT_EQ(source.resourceString().left(testCase.text.size()), testCase.text) << testCase.owned;
        // Needed for the empty case: a prefix of length 0 matches any string, so the comparison
        // above could not fail there.
        EXPECT_EQ(source.resourceString().isEmpty(), testCase.text.isEmpty());
        EXPECT_EQ(source.hasEnoughToImbue(), testCase.enough) << testCase.owned;
        // Without an object the id reads as 0 and the count as 1.
        EXPECT_EQ(source.objectID(), 0u);
        EXPECT_EQ(source.objectCount(), 1u);
    }
}

TEST(ImbuingQmlRecords, TheRemainingShareOfAnImbuementWithoutDurationIsZero)
{
    // 90060 of 180000 is 0.50033, which lies within the tolerance.
    EXPECT_NEAR(TQmlExistingImbuement(100, 90060, 180000).remainingDurationPercentage(), 0.5003, 0.00005);
    // A total of 0 would make the share a division by zero; the result must be a plain 0.0.
    const TQmlExistingImbuement broken(100, 3600, 0);
    EXPECT_EQ(broken.remainingDurationPercentage(), 0.0);
    EXPECT_EQ(TQmlExistingImbuement(12500, 0, 10).clearingGoldCostString(), QStringLiteral("12,500"));
}

TEST(ImbuingQmlRecords, ASlotButtonAnnouncesOnlyChangedValues)
{
    TQmlImbuementSlots slot;
    QSignalSpy changed(&slot, &TQmlImbuementSlots::changed);
    // These three values equal the defaults of a new slot, so setting them must stay silent; the
    // two real changes further down give one signal each.
    slot.setSlotId(0);
    slot.setIsActiveInUi(false);
    slot.setImageSource({});
    EXPECT_EQ(changed.count(), 0);
    slot.setIsAvailableForImbuement(true);
    slot.setImageSource(QStringLiteral("/images/imbuing/imbuing-slot-empty.png"));
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
} // namespace quarn::imbuing
