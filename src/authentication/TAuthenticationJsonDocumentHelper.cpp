/*
 * Turns login credentials into the JSON requests for the login web service and its reply into the
 * client's own structures. The reply is one object from which each reader picks its own member, so
 * the readers share no state and can run in any order. parsePlayData walks the character and world
 * arrays and hands every element to parseCharacter or parseWorld, which decide whether it is kept.
 * A reader's result tells whether its part was there, not whether each value in it was usable.
 */
#include "authentication/TAuthenticationJsonDocumentHelper.h"

#include "appearances/ColorTables.h"
#include "shared/JsonGetters.h"

#include <QJsonArray>
#include <QVariant>

#include <array>
#include <limits>

namespace quarn::authentication {

namespace {
// The full range of int, for members that may be negative or are sets of bits; readNonNegativeInt
// uses the upper end alone.
constexpr int authenticationIntMax = std::numeric_limits<int>::max();
constexpr int authenticationIntMin = std::numeric_limits<int>::min();

// Identifiers and time stamps may exceed a signed int: read as a 64-bit number, keep the low 32 bits.
uint32_t readLow32Bits(const QJsonObject& object, const QString& key)
{
    // Going through a variant gives access to 64 bits, where toInt would stop at 32. The cast then
    // drops the upper half: 4294967301 is 2^32 + 5 and becomes 5. A missing key gives an invalid
    // variant, which converts to 0.
    return static_cast<uint32_t>(object.value(key).toVariant().toULongLong());
}

// Zero is both the lower bound and the default, so callers can't tell a missing member from a real
// 0.
int readNonNegativeInt(const QJsonObject& object, const QString& key)
{
    return ::shared::getJsonIntClamped(object, key, 0, authenticationIntMax, 0);
}

// The service may name a colour by any index; the client keeps the first index of that colour.
uint8_t normalizedOutfitColor(const QJsonObject& object, const QString& key)
{
    // The mask brings the index into one byte before the lookup, for example 300 becomes 44. The
    // index is then turned into its colour and the colour back into an index, so two indexes of
    // equal colour end up as the same number.
    const int index = readNonNegativeInt(object, key) & 0xFF;
    return appearances::findOutfitColorIndex(appearances::getOutfitColor(index));
}

// The code is the position in the array plus one: EUR 1, USA 2, BRA 3. Reordering the array
// changes the codes, so new locations belong at its end. The comparison is case-sensitive, and
// unknown or empty text gives 0.
int32_t locationFromText(const QString& location)
{
    static const std::array<const char*, 3> locations = { "EUR", "USA", "BRA" };
    for (size_t i = 0; i < locations.size(); ++i)
        if (location == QLatin1String(locations[i]))
            return static_cast<int32_t>(i + 1);
    return 0;
}

// Any other text, an empty one included, counts as 0, so a status the client doesn't know is
// treated like an ordinary account.
int32_t accountStatusFromText(const QString& status)
{
    if (status == QLatin1String("frozen"))
        return 1;
    if (status == QLatin1String("suspended"))
        return 2;
    return 0;
}

// parseWorld drops a world that lacks one of these. The tournament members are not listed because
// they have defaults.
const std::array<const char*, 9> requiredWorldKeys = { "id", "name", "externaladdressprotected",
    "externaladdressunprotected", "externalportprotected", "externalportunprotected", "previewstate", "location",
    "pvptype" };
} // namespace

TAuthenticationJsonDocumentHelper::~TAuthenticationJsonDocumentHelper() = default;

// The second factors are optional members: they are left out rather than sent empty, so a first
// attempt carries just the e-mail, the password and the stay-logged-in choice.
QJsonDocument TAuthenticationJsonDocumentHelper::makeLoginRequest(const TLoginCredentials& credentials) const
{
    QJsonObject request { { "type", "login" }, { "email", credentials.email }, { "password", credentials.password },
        { "stayloggedin", credentials.stayLoggedIn } };
    if (!credentials.token.isEmpty())
        request.insert("token", credentials.token);
    if (!credentials.emailCode.isEmpty())
        request.insert("emailcode", credentials.emailCode);
    return QJsonDocument(request);
}

// Repeats the credentials because the request stands on its own, without a session. Its answer is
// recognised by readEMailCodeRequestSuccessful.
QJsonDocument TAuthenticationJsonDocumentHelper::makeEMailCodeRequest(
    const QString& email, const QString& password) const
{
    return QJsonDocument(QJsonObject { { "type", "emailcoderequest" }, { "email", email }, { "password", password } });
}

bool TAuthenticationJsonDocumentHelper::parseWorld(const QJsonObject& entry, TPlayDataWorld& world) const
{
    // All keys are checked before the first field is written, so a rejected entry leaves the
    // output as it was.
    for (const char* key : requiredWorldKeys)
        if (!entry.contains(QLatin1String(key)))
            return false;
    // From here on only presence is assured. A value of the wrong type still passes and turns into
    // 0 or an empty string, as toInt and toString do by default.
    world.id = entry.value("id").toInt();
    world.name = entry.value("name").toString();
    world.unprotectedAddress = entry.value("externaladdressunprotected").toString();
    world.protectedAddress = entry.value("externaladdressprotected").toString();
    world.unprotectedPort = entry.value("externalportunprotected").toInt();
    world.protectedPort = entry.value("externalportprotected").toInt();
    world.location = locationFromText(entry.value("location").toString());
    world.previewState = entry.value("previewstate").toInt();
    world.pvpType = entry.value("pvptype").toInt();
    // 0 is an ordinary world, 1 a tournament world and 2 a tournament world with a restricted
    // store. The store flag counts only on a tournament world: restrictedstore alone still gives
    // 0.
    if (!::shared::getJsonBool(entry, "istournamentworld", false))
        world.tournamentWorldType = 0;
    else
        world.tournamentWorldType = ::shared::getJsonBool(entry, "restrictedstore", false) ? 2 : 1;
    return true;
}

// Name and world id are the two members a character can't do without; everything else falls back
// to a default.
bool TAuthenticationJsonDocumentHelper::parseCharacter(const QJsonObject& entry, TPlayDataCharacter& character) const
{
    if (!entry.contains("name") || !entry.contains("worldid"))
        return false;
    using ::shared::getJsonBool;
    using ::shared::getJsonString;
    character.name = getJsonString(entry, "name");
    character.worldId = readNonNegativeInt(entry, "worldid");
    character.level = readNonNegativeInt(entry, "level");
    character.vocation = getJsonString(entry, "vocation");
    character.isMale = getJsonBool(entry, "ismale", false);
    character.isHidden = getJsonBool(entry, "ishidden", false);
    character.isMainCharacter = getJsonBool(entry, "ismaincharacter", false);
    character.tutorial = getJsonBool(entry, "tutorial", false);
    // The default is 2, the upper end of the range, and not 0: a reply without this member reads
    // the same as one that says 2.
    character.dailyRewardState = ::shared::getJsonIntClamped(entry, "dailyrewardstate", 0, 2, 2);
    character.outfitId = static_cast<uint16_t>(readNonNegativeInt(entry, "outfitid"));
    character.headColor = normalizedOutfitColor(entry, "headcolor");
    character.torsoColor = normalizedOutfitColor(entry, "torsocolor");
    character.legsColor = normalizedOutfitColor(entry, "legscolor");
    character.detailColor = normalizedOutfitColor(entry, "detailcolor");
    // A set of bits, so negative numbers are let through instead of being raised to 0. A value of
    // 1 gives the first addon, 2 the second and 3 both.
    const int addons
        = ::shared::getJsonIntClamped(entry, "addonsflags", authenticationIntMin, authenticationIntMax, 0);
    character.firstAddon = (addons & 1) != 0;
    character.secondAddon = (addons & 2) != 0;
    character.isTournamentParticipant = getJsonBool(entry, "istournamentparticipant", false);
    // A present key counts even when its value is unusable.
    const bool hasDaily = entry.contains("remainingdailytournamentplaytime");
    // Kept apart from the values because the type below depends on which keys are there, and a
    // play time of 0 must still count as given.
    const bool hasEntire = entry.contains("remainingentiretournamentplaytime");
    if (hasDaily)
        character.remainingDailyTournamentPlaytime = readNonNegativeInt(entry, "remainingdailytournamentplaytime");
    if (hasEntire)
        character.remainingEntireTournamentPlaytime = readNonNegativeInt(entry, "remainingentiretournamentplaytime");
    // Both keys give 2, the entire play time alone 1. The daily one alone gives 0, the same as
    // neither, although its time has been stored.
    character.tournamentPlaytimeType = hasDaily && hasEntire ? 2 : (hasEntire ? 1 : 0);
    return true;
}

// Both arrays must be there before either is read, so a reply with just one of them adds neither
// characters nor worlds.
void TAuthenticationJsonDocumentHelper::parsePlayData(
    const QJsonObject& reply, TCharacterList& characters, TWorldList& worlds) const
{
    const QJsonValue playData = reply.value("playdata");
    if (!playData.isObject())
        return;
    const QJsonValue characterEntries = playData.toObject().value("characters");
    const QJsonValue worldEntries = playData.toObject().value("worlds");
    if (!characterEntries.isArray() || !worldEntries.isArray())
        return;
    for (const QJsonValue& entry : characterEntries.toArray()) {
        // A new object for each entry: parseCharacter leaves the tournament play times unwritten
        // when their keys are missing, and a reused object would carry over those of the previous
        // character.
        TPlayDataCharacter character;
        // An element that is no object becomes an empty one here, fails the check for required
        // keys and is skipped without ending the loop.
        if (parseCharacter(entry.toObject(), character))
            characters.push_back(character);
    }
    for (const QJsonValue& entry : worldEntries.toArray()) {
        TPlayDataWorld world;
        if (parseWorld(entry.toObject(), world))
            worlds[world.id] = world;
    }
}

bool TAuthenticationJsonDocumentHelper::parseSession(const QJsonObject& reply, TPlaySessionData& session) const
{
    const QJsonValue value = reply.value("session");
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    using ::shared::getJsonBool;
    using ::shared::getJsonIntClamped;
    session.sessionKey = ::shared::getJsonString(object, "sessionkey");
    session.isPremium = getJsonBool(object, "ispremium", false);
    session.isReturner = getJsonBool(object, "isreturner", false);
    session.showRewardNews = getJsonBool(object, "showrewardnews", false);
    session.fpsTracking = getJsonBool(object, "fpstracking", false);
    session.optionTracking = getJsonBool(object, "optiontracking", false);
    // The bounds end at 2147483647, unlike the time stamps read with readLow32Bits, which use all
    // 32 bits.
    session.premiumUntil = getJsonIntClamped(object, "premiumuntil", authenticationIntMin, authenticationIntMax, 0);
    session.status = accountStatusFromText(::shared::getJsonString(object, "status"));
    session.tournamentTicketPurchaseState = getJsonIntClamped(
        object, "tournamentticketpurchasestate", authenticationIntMin, authenticationIntMax, 0);
    session.tournamentCyclePhase
        = getJsonIntClamped(object, "tournamentcyclephase", authenticationIntMin, authenticationIntMax, 0);
    return true;
}

bool TAuthenticationJsonDocumentHelper::parseSurvey(const QJsonObject& reply, TSurveyInvitation& invitation) const
{
    const QJsonValue value = reply.value("survey");
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    invitation.surveyId = readLow32Bits(object, "id");
    invitation.invitationText = ::shared::getJsonString(object, "invitationtext");
    invitation.invitationToken = ::shared::getJsonString(object, "invitationtoken");
    invitation.endTimestamp = readLow32Bits(object, "endtimestamp");
    return true;
}

// Looks into the same session object as parseSession but reads it anew, so it needs no earlier
// call. Without a session the answer is false.
bool TAuthenticationJsonDocumentHelper::hasReturnerNotification(const QJsonObject& reply) const
{
    const QJsonValue session = reply.value("session");
    return session.isObject() && ::shared::getJsonBool(session.toObject(), "returnernotification", false);
}

// A missing member and an explicit false look the same to the caller.
bool TAuthenticationJsonDocumentHelper::readShowResendButton(const QJsonObject& reply, bool& showResendButton) const
{
    showResendButton = ::shared::getJsonBool(reply, "showresendbutton", false);
    return showResendButton;
}

bool TAuthenticationJsonDocumentHelper::parseCharacterTradePayments(
    const QJsonObject& reply, std::vector<trade::TDuePaymentInformation>& payments) const
{
    const QJsonValue value = reply.value("charactertradepayments");
    if (value.isArray()) {
        // No element is skipped here, in contrast to the play data: one without usable members is
        // still appended, with default values.
        for (const QJsonValue& element : value.toArray()) {
            const QJsonObject entry = element.toObject();
            trade::TDuePaymentInformation payment;
            payment.characterName = ::shared::getJsonString(entry, "name");
            payment.dueAmount
                = ::shared::getJsonIntClamped(entry, "dueamount", authenticationIntMin, authenticationIntMax, 0);
            payment.dueTimestamp = readLow32Bits(entry, "duetimestamp");
            payments.push_back(payment);
        }
    }
    return !payments.empty();
}

// Two answers in one call: the result says whether the member was there, and successful what it
// said. A reply with false therefore returns true and sets successful to false; without the
// member, successful is not touched.
bool TAuthenticationJsonDocumentHelper::readEMailCodeRequestSuccessful(
    const QJsonObject& reply, bool& successful) const
{
    if (!reply.contains("emailcoderequestsuccessful"))
        return false;
    successful = ::shared::getJsonBool(reply, "emailcoderequestsuccessful", false);
    return true;
}

} // namespace quarn::authentication
