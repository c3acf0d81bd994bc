/*
 * Translates store open parameters in both directions and pictures from the protocol only,
 * building a fresh value each time and keeping no state. Enum numbers pass through the shared
 * conversion maps, while texts and ids are copied. In each function the open target or picture
 * kind decides which payload fields are touched, and the others keep the defaults of the new
 * value. Open parameters reuse one text member for a category name and for a search text, so
 * readers must look at the open type first.
 */
#include "store/StoreProtocolConversion.h"

#include "appearances/ColorTables.h"
#include "protocol/ProtocolEnumConversion.h"

namespace quarn::protocol {

namespace pp = protobuf::protocol;

namespace {

// Through the colour table and back, so an index the table lacks becomes the one whose colour it shows.
uint8_t convertOutfitColorIndex(uint32_t index)
{
    return appearances::findOutfitColorIndex(appearances::getOutfitColor(static_cast<int32_t>(index)));
}

// Serves single outfits and both-gender pictures alike, so an index unknown to the colour table is
// replaced in the same way for both.
void setOutfitColors(store::TStoreVisualisation& visualisation, const pp::OutfitColor& colors)
{
    visualisation.headColor = convertOutfitColorIndex(colors.head());
    visualisation.torsoColor = convertOutfitColorIndex(colors.torso());
    visualisation.legsColor = convertOutfitColorIndex(colors.legs());
    visualisation.detailColor = convertOutfitColorIndex(colors.detail());
}

} // namespace

store::TStoreOpenParameters convertProtocolStoreOpenParameters(const pp::StoreOpenParameters& record)
{
    using store::EStoreOpenType;
    store::TStoreOpenParameters parameters;
    // Runs only in the cases that call it: for the main page or a target the switch does not list,
    // the record's source is not converted and the member keeps its default.
    const auto source = [&record] { return convertProtocolStoreDeeplinkSource(record.deeplink_source()); };
    switch (record.open_target()) {
    case pp::STORE_CATEGORY_DEEPLINK:
        parameters.openType = EStoreOpenType::CategoryDeepLink;
        // An absent category deep link becomes 0 without passing through the map. The offer deep
        // link further down has no such check: when absent, protobuf's getter supplies the field's
        // default, and that is converted.
        parameters.categoryDeepLink = record.has_category_deeplink()
            ? convertProtocolValue(EProtocolEnumMap::StoreCategoryDeeplink, record.category_deeplink())
            : 0;
        parameters.deepLinkSource = source();
        break;
    case pp::STORE_CATEGORY_NAME_DEEPLINK:
        parameters.openType = EStoreOpenType::CategoryName;
        parameters.deepLinkSource = source();
        parameters.categoryNameOrSearchText = QString::fromStdString(record.category_and_filter().category_name());
        parameters.filter = QString::fromStdString(record.category_and_filter().filter_tag());
        break;
    case pp::STORE_OFFER_DEEPLINK:
        parameters.openType = EStoreOpenType::OfferDeepLink;
        parameters.offerDeepLink = convertProtocolValue(EProtocolEnumMap::StoreOfferDeeplink, record.offer_deeplink());
        parameters.deepLinkSource = source();
        break;
    case pp::STORE_OFFERID_DEEPLINK:
        parameters.openType = EStoreOpenType::OfferID;
        parameters.offerID = record.store_offer_id();
        parameters.deepLinkSource = source();
        break;
    case pp::STORE_OFFER_NAME_SEARCH_DEEPLINK:
        parameters.openType = EStoreOpenType::OfferNameSearch;
        parameters.deepLinkSource = source();
        parameters.categoryNameOrSearchText = QString::fromStdString(record.search_text());
        break;
    // Leaves openType and the payload members as a new TStoreOpenParameters has them.
    default:
        break;
    }
    // Stands after the switch because the sort order applies to every target, the default case
    // included.
    parameters.sortOrder = static_cast<store::EStoreSortOrder>(convertProtocolStoreSortOrder(record.sort_order()));
    return parameters;
}

pp::StoreOpenParameters convertClientStoreOpenParameters(const store::TStoreOpenParameters& parameters)
{
    using store::EStoreOpenType;
    pp::StoreOpenParameters record;
    // Kind, sort order and source are written for every open type, whereas the opposite direction
    // reads the source only for the listed targets. The switch then sets just the payload that
    // belongs to the type.
    const int32_t kind = convertClientValue(EProtocolEnumMap::StoreOpenKind, static_cast<int32_t>(parameters.openType));
    record.set_open_target(static_cast<pp::EStoreOpenTarget>(kind));
    record.set_sort_order(
        static_cast<pp::EStoreSortOrder>(convertClientStoreSortOrder(static_cast<int32_t>(parameters.sortOrder))));
    record.set_deeplink_source(static_cast<pp::EStoreDeeplinkSource>(
        convertClientValue(EProtocolEnumMap::StoreDeeplinkSource, parameters.deepLinkSource)));
    switch (parameters.openType) {
    case EStoreOpenType::CategoryDeepLink:
        record.set_category_deeplink(static_cast<pp::EStoreCategoryDeeplink>(
            convertClientValue(EProtocolEnumMap::StoreCategoryDeeplink, parameters.categoryDeepLink)));
        break;
    case EStoreOpenType::CategoryName:
        // The first mutable call creates the nested message and the second returns the same one,
        // so name and filter travel together.
        record.mutable_category_and_filter()->set_category_name(parameters.categoryNameOrSearchText.toStdString());
        record.mutable_category_and_filter()->set_filter_tag(parameters.filter.toStdString());
        break;
    case EStoreOpenType::OfferDeepLink:
        record.set_offer_deeplink(static_cast<pp::EStoreOfferDeeplink>(
            convertClientValue(EProtocolEnumMap::StoreOfferDeeplink, parameters.offerDeepLink)));
        break;
    case EStoreOpenType::OfferID:
        record.set_store_offer_id(parameters.offerID);
        break;
    case EStoreOpenType::OfferNameSearch:
        record.set_search_text(parameters.categoryNameOrSearchText.toStdString());
        break;
    default:
        break;
    }
    return record;
}

store::TStoreVisualisation convertProtocolStoreVisualisation(const pp::StoreVisualisation& record)
{
    using store::EStoreVisualisationType;
    store::TStoreVisualisation visualisation;
    // Converted before the switch, which therefore compares the client's own kinds; a kind the map
    // lacks throws here, before any picture field is read.
    const auto type = static_cast<EStoreVisualisationType>(
        convertProtocolValue(EProtocolEnumMap::StoreVisualisationKind, record.visualisation_type()));
    visualisation.type = type;
    switch (type) {
    case EStoreVisualisationType::Mount:
        // The member holds 16 bits, so the ids in this function must not exceed 65535 to arrive
        // unchanged.
        visualisation.appearanceTypeId = static_cast<uint16_t>(record.has_mount_id() ? record.mount_id() : 0);
        break;
    case EStoreVisualisationType::Outfit:
        visualisation.appearanceTypeId = static_cast<uint16_t>(record.outfit().outfit_id());
        setOutfitColors(visualisation, record.outfit().colors());
        // Both addons are switched on without asking the record, so an outfit picture shows its
        // full version.
        visualisation.addon1 = visualisation.addon2 = true;
        break;
    case EStoreVisualisationType::Object:
        visualisation.appearanceTypeId = static_cast<uint16_t>(record.object_type_id());
        break;
    case EStoreVisualisationType::BothGenderOutfits: {
        // Fills the male and female ids and leaves appearanceTypeId at 0, so a reader must pick
        // one of the two by sexToShow. One set of colours serves both outfits.
        const pp::BothGenderOutfits& outfits = record.both_gender_outfits();
        visualisation.maleAppearanceTypeId = static_cast<uint16_t>(outfits.male_outfit_id());
        visualisation.femaleAppearanceTypeId = static_cast<uint16_t>(outfits.female_outfit_id());
        setOutfitColors(visualisation, outfits.colors());
        visualisation.addon1 = visualisation.addon2 = true;
        visualisation.sexToShow = convertProtocolValue(EProtocolEnumMap::CreatureSex, outfits.gender_to_show());
        break;
    }
    default:
        // Also takes any converted kind without a case of its own; an absent identifier gives an
        // empty string.
        visualisation.imageIdentifier = QString::fromStdString(record.image_identifier());
        break;
    }
    return visualisation;
}

} // namespace quarn::protocol
