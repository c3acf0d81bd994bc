/*
 * Checks the game actions that open the store: the type number they report, the catalogue class
 * found under that number, and the open parameters they carry. Expected parameters are compared as
 * lists of text made by fieldsOf, and the parameters' own comparison is then tested separately,
 * field by field.
 */
#include "input/GameActionTypeCatalogue.h"
#include "store/TGameActionBuyHirelingNameOrSexChange.h"
#include "store/TGameActionOpenStore.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace quarn::store {
namespace {

// Each field as text, so that a field the comparison might miss still shows.
QStringList fieldsOf(const TStoreOpenParameters& parameters)
{
    // Expected lists below rely on this order: open type, category deep link, name or search text,
    // filter, offer deep link, offer id, sort order, source. A new field needs an entry here and
    // in those lists.
    return { QString::number(static_cast<int>(parameters.openType)), QString::number(parameters.categoryDeepLink),
        parameters.categoryNameOrSearchText, parameters.filter, QString::number(parameters.offerDeepLink),
        QString::number(parameters.offerID), QString::number(static_cast<int>(parameters.sortOrder)),
        QString::number(parameters.deepLinkSource) };
}

QString catalogueClassName(int32_t code)
{
    const auto* row = input::findGameActionType(code);
    // An unlisted number gives "none", so the expectation fails with readable text instead of
    // reading through a null row.
    return row ? row->className : "none";
}

TEST(OpenStoreGameAction, CarriesACopyOfAllEightFields)
{
    TStoreOpenParameters parameters { EStoreOpenType::OfferNameSearch, 5, "Gleaming Lantern", "mounts", 12,
        4000000001u, EStoreSortOrder::Newest, 3 };
    const auto action = input::makeOpenStoreGameAction(parameters);
    // Changed after the action was made: an action that kept a reference to the local parameters
    // would now show this text.
    parameters.categoryNameOrSearchText = "changed afterwards";
    ASSERT_TRUE(action);
    EXPECT_EQ(action->getType(), 223);
    EXPECT_EQ(catalogueClassName(action->getType()), "TGameActionOpenStore");
    EXPECT_EQ(fieldsOf(action->getOpenParameters()),
        (QStringList { "5", "5", "Gleaming Lantern", "mounts", "12", "4000000001", "3", "3" }));
    EXPECT_NE(action->getOpenParameters(), parameters);
}

TEST(OpenStoreGameAction, DefaultParametersOpenTheMainPage)
{
    EXPECT_EQ(fieldsOf(TStoreOpenParameters()), (QStringList { "0", "-1", "", "", "-1", "0", "0", "0" }));
}

TEST(OpenStoreGameAction, AnOfferByItsIdSetsOnlyTypeOfferAndTarget)
{
    // The first argument ends up in the last field, the source, and the second in the offer id.
    EXPECT_EQ(
        fieldsOf(TStoreOpenParameters::forOfferID(0, 71)), (QStringList { "4", "-1", "", "", "-1", "71", "0", "0" }));
    EXPECT_EQ(fieldsOf(TStoreOpenParameters::forOfferID(2, 1300)),
        (QStringList { "4", "-1", "", "", "-1", "1300", "0", "2" }));
}

TEST(OpenStoreGameAction, ParametersDifferInEveryField)
{
    const TStoreOpenParameters base;
    // Eight copies of the default, each changed in one field, so a comparison that skips a field
    // fails at that index.
    std::vector<TStoreOpenParameters> variants(8, base);
    variants[0].openType = EStoreOpenType::OfferID;
    variants[1].categoryDeepLink = 2;
    variants[2].categoryNameOrSearchText = "x";
    variants[3].filter = "x";
    variants[4].offerDeepLink = 1;
    variants[5].offerID = 1;
    variants[6].sortOrder = EStoreSortOrder::Name;
    variants[7].deepLinkSource = 1;
    for (size_t field = 0; field < variants.size(); ++field)
        EXPECT_NE(variants[field], base) << "field " << field;
}

TEST(BuyHirelingNameOrSexChangeGameAction, OpensTheHouseExtraServices)
{
    const input::TGameActionBuyHirelingNameOrSexChange action;
    EXPECT_EQ(action.getType(), 225);
    EXPECT_EQ(catalogueClassName(action.getType()), "TGameActionBuyHirelingNameOrSexChange");
    EXPECT_EQ(fieldsOf(action.getOpenParameters()), (QStringList { "1", "7", "", "", "-1", "0", "0", "0" }));
}

} // namespace
} // namespace quarn::store
