// Reading the login web service's reply and building its requests, without a network.
#include "authentication/TAuthenticationJsonDocumentHelper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

using namespace quarn::authentication;

namespace {
// Turns a JSON literal into an object and reports malformed text with the literal itself. The
// check is not fatal: after a parse error the caller goes on with an empty object.
QJsonObject jsonObject(const char* text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return document.object();
}

QStringList sortedKeys(const QJsonDocument& document)
{
    QStringList keys = document.object().keys();
    // Sorting makes the comparison independent of the order in which keys come out, so the
    // expected lists have to be written alphabetically.
    keys.sort();
    return keys;
}
} // namespace

// Each row names the complete key set of its request, so a superfluous key fails as surely as a
// missing one. An empty token or e-mail code has to leave its key out altogether: the first row
// expects four keys, the other two expect five.
TEST(TAuthenticationJsonDocumentHelper, LoginRequestCarriesTheSecondFactorsOnlyWhenTyped)
{
    const TAuthenticationJsonDocumentHelper helper;
    const struct {
        const char* name;
        TLoginCredentials credentials;
        QStringList keys;
    } cases[] = {
        { "no second factor", { "mira@example.org", "s3cret", "", "", false },
            { "email", "password", "stayloggedin", "type" } },
        { "token", { "mira@example.org", "s3cret", "481516", "", true },
            { "email", "password", "stayloggedin", "token", "type" } },
        { "e-mail code", { "mira@example.org", "s3cret", "", "ABC123", false },
            { "email", "emailcode", "password", "stayloggedin", "type" } },
    };
    for (const auto& testCase : cases) {
        const QJsonDocument request = helper.makeLoginRequest(testCase.credentials);
        EXPECT_EQ(sortedKeys(request), testCase.keys) << testCase.name;
        const QJsonObject object = request.object();
        EXPECT_EQ(object.value("type"), QJsonValue("login")) << testCase.name;
        EXPECT_EQ(object.value("email"), QJsonValue(testCase.credentials.email)) << testCase.name;
        EXPECT_EQ(object.value("password"), QJsonValue(testCase.credentials.password)) << testCase.name;
        EXPECT_EQ(object.value("stayloggedin"), QJsonValue(testCase.credentials.stayLoggedIn)) << testCase.name;
        // A missing key yields an undefined value whose text is empty, so this check also holds
        // for rows without a token. It cannot tell an absent key from an empty one; the key
        // comparison above does that.
        EXPECT_EQ(object.value("token").toString(), testCase.credentials.token) << testCase.name;
        EXPECT_EQ(object.value("emailcode").toString(), testCase.credentials.emailCode) << testCase.name;
    }
    // Comparing the compact text pins down the whole document, including the absence of
    // "stayloggedin". The order is stable because QJsonObject keeps its keys sorted.
    EXPECT_EQ(helper.makeEMailCodeRequest("mira@example.org", "s3cret").toJson(QJsonDocument::Compact),
        QByteArray(R"({"email":"mira@example.org","password":"s3cret","type":"emailcoderequest"})"));
}

// A row is either refused for a missing key or taken and compared with the base world plus its own
// changes. The tournament type follows from two flags: the tournament flag alone gives 1, together
// with the restricted store it gives 2. The store flag alone, or a tournament flag written as
// text, leaves the default.
TEST(TAuthenticationJsonDocumentHelper, WorldEntriesNeedAllNineKeysAndReadTheirRules)
{
    // The closing brace is left off on purpose, so that a row can append optional keys or just
    // close the object. A tail that adds keys has to begin with a comma and end with the brace.
    const char* complete = R"({"id":4,"name":"Vellmora","externaladdressprotected":"10.0.0.1",
        "externaladdressunprotected":"10.0.0.2","externalportprotected":7171,"externalportunprotected":7172,
        "previewstate":1,"location":"USA","pvptype":2)";
    const auto withTail = [complete](const char* tail) { return QByteArray(complete) + tail; };
    TPlayDataWorld base;
    base.id = 4;
    base.name = "Vellmora";
    base.protectedAddress = "10.0.0.1";
    base.unprotectedAddress = "10.0.0.2";
    base.protectedPort = 7171;
    base.unprotectedPort = 7172;
    base.previewState = 1;
    // The text "USA" reads as 2. Rows below expect 3 for "BRA" and 0 for the lower-case "eur", so
    // the spelling has to match in case.
    base.location = 2;
    base.pvpType = 2;
    const struct {
        const char* name;
        QByteArray entry;
        bool taken;
        // Changes a copy of the base world into the expected result. It is null in the refused
        // row, and calling an empty std::function throws, so the loop has to skip that row before
        // it gets here.
        std::function<void(TPlayDataWorld&)> expect;
    } cases[] = {
        { "complete", withTail("}"), true, [](TPlayDataWorld&) {} },
        { "without pvptype",
            R"({"id":4,"name":"Vellmora","externaladdressprotected":"a","externaladdressunprotected":"b",
            "externalportprotected":1,"externalportunprotected":2,"previewstate":0,"location":"EUR"})",
            false, nullptr },
        { "tournament without restrictedstore", withTail(R"(,"istournamentworld":true})"), true,
            [](TPlayDataWorld& w) { w.tournamentWorldType = 1; } },
        { "tournament with restricted store", withTail(R"(,"istournamentworld":true,"restrictedstore":true})"),
            true, [](TPlayDataWorld& w) { w.tournamentWorldType = 2; } },
        { "restricted store without tournament", withTail(R"(,"restrictedstore":true})"), true,
            [](TPlayDataWorld&) {} },
        { "tournament flag as text", withTail(R"(,"istournamentworld":"true"})"), true, [](TPlayDataWorld&) {} },
        { "location in lower case",
            R"({"id":4,"name":"Vellmora","externaladdressprotected":"10.0.0.1","externaladdressunprotected":"10.0.0.2",
            "externalportprotected":7171,"externalportunprotected":7172,"previewstate":1,"location":"eur","pvptype":2})",
            true, [](TPlayDataWorld& w) { w.location = 0; } },
        { "mistyped values",
            R"({"id":"4","name":7,"externaladdressprotected":"10.0.0.1","externaladdressunprotected":"10.0.0.2",
            "externalportprotected":"7171","externalportunprotected":7172.5,"previewstate":1,"location":"BRA",
            "pvptype":2})",
            true,
            [](TPlayDataWorld& w) {
                // A value of the wrong type still counts as a present key, so the entry is taken
                // and just the value is lost. The id "4" and the port "7171" are texts, the name 7
                // is a number and the port 7172.5 is not whole; all of them fall back to 0 or
                // empty.
                w.id = 0;
                w.name.clear();
                w.protectedPort = 0;
                w.unprotectedPort = 0;
                // This value is not mistyped: "BRA" is a known location, and the change is needed
                // because the base world holds 2.
                w.location = 3;
            } },
    };
    const TAuthenticationJsonDocumentHelper helper;
    for (const auto& testCase : cases) {
        TPlayDataWorld world;
        const QJsonObject entry = QJsonDocument::fromJson(testCase.entry).object();
        // Parsing here does not report errors, so a broken literal would arrive as an empty
        // object. Without this check it could pass as a correctly refused entry.
        ASSERT_FALSE(entry.isEmpty()) << testCase.name;
        ASSERT_EQ(helper.parseWorld(entry, world), testCase.taken) << testCase.name;
        if (!testCase.taken)
            continue;
        // Starting from the full base world means that a row also checks the fields it does not
        // mention.
        TPlayDataWorld expected = base;
        testCase.expect(expected);
        EXPECT_EQ(world, expected) << testCase.name;
    }
}

// Just the name and the world id are required; without either one the entry is refused. The other
// keys are optional, and the first row shows that leaving them all out keeps the defaults of the
// character type. The daily reward state is clamped to the range 0 to 2, so 7 becomes 2 and -4
// becomes 0, while 1 stays as it is.
TEST(TAuthenticationJsonDocumentHelper, CharacterEntriesApplyDefaultsClampsAndFlags)
{
    const struct {
        const char* name;
        const char* entry;
        bool taken;
        // Receives an expected character that already holds the name and world 3, so a row states
        // just what differs from that. It is null where the entry is refused.
        std::function<void(TPlayDataCharacter&)> expect;
    } cases[] = {
        { "only the required keys", R"({"name":"Oswin Tarrow","worldid":3})", true, [](TPlayDataCharacter&) {} },
        { "without worldid", R"({"name":"Oswin Tarrow","level":8})", false, nullptr },
        { "without name", R"({"worldid":3})", false, nullptr },
        { "daily reward state 7", R"({"name":"Oswin Tarrow","worldid":3,"dailyrewardstate":7})", true,
            [](TPlayDataCharacter& c) { c.dailyRewardState = 2; } },
        { "daily reward state -4", R"({"name":"Oswin Tarrow","worldid":3,"dailyrewardstate":-4})", true,
            [](TPlayDataCharacter& c) { c.dailyRewardState = 0; } },
        { "daily reward state 1", R"({"name":"Oswin Tarrow","worldid":3,"dailyrewardstate":1})", true,
            [](TPlayDataCharacter& c) { c.dailyRewardState = 1; } },
        { "level -5 and negative world", R"({"name":"Oswin Tarrow","worldid":-3,"level":-5})", true,
            [](TPlayDataCharacter& c) {
                // Negative numbers come out as 0. The world has to be reset here because the
                // expected character starts with world 3, while the entry says -3.
                c.worldId = 0;
                c.level = 0;
            } },
        { "addons 3", R"({"name":"Oswin Tarrow","worldid":3,"addonsflags":3})", true,
            [](TPlayDataCharacter& c) {
                // The flags are read as bits: 3 is 1 + 2 and sets both addons, while the 2 in the
                // next row sets the second one alone.
                c.firstAddon = true;
                c.secondAddon = true;
            } },
        { "addons 2", R"({"name":"Oswin Tarrow","worldid":3,"addonsflags":2})", true,
            [](TPlayDataCharacter& c) { c.secondAddon = true; } },
        { "outfit id and colours beyond their widths",
            R"({"name":"Oswin Tarrow","worldid":3,"outfitid":65666,"headcolor":261,"torsocolor":200,
            "legscolor":132,"detailcolor":"9"})",
            true,
            [](TPlayDataCharacter& c) {
                // The outfit id keeps its low 16 bits: 65666 - 65536 = 130.
                c.outfitId = 130;
                // A colour keeps its low 8 bits: 261 - 256 = 5. The cut has to come before the
                // table range is checked, because 261 itself lies beyond the table and would
                // otherwise end as 0, like the 200 below.
                c.headColor = 5;
                c.torsoColor = 0; // white, the table's first entry
                c.legsColor = 132;
                // The colour was sent as the text "9", which is not converted to a number and so
                // reads as 0.
                c.detailColor = 0;
            } },
        { "flags and texts",
            R"({"name":"Oswin Tarrow","worldid":3,"level":412,"vocation":"Warden","ismale":true,"ishidden":true,
            "ismaincharacter":true,"tutorial":true,"istournamentparticipant":true})",
            true,
            [](TPlayDataCharacter& c) {
                c.level = 412;
                c.vocation = "Warden";
                // These flags need a JSON true. The next row sends the number 1 and the text
                // "true" instead and expects the defaults.
                c.isMale = true;
                c.isHidden = true;
                c.isMainCharacter = true;
                c.tutorial = true;
                c.isTournamentParticipant = true;
            } },
        { "bools written as numbers", R"({"name":"Oswin Tarrow","worldid":3,"ismale":1,"tutorial":"true"})", true,
            [](TPlayDataCharacter&) {} },
        { "both playtimes",
            R"({"name":"Oswin Tarrow","worldid":3,"remainingdailytournamentplaytime":3600,
            "remainingentiretournamentplaytime":72000})",
            true,
            [](TPlayDataCharacter& c) {
                c.remainingDailyTournamentPlaytime = 3600;
                c.remainingEntireTournamentPlaytime = 72000;
                // The type tells which of the two playtime keys the entry has: 2 for both, 1 for
                // the entire playtime alone and 0 for the daily one alone. Presence decides, not
                // the value: in the last row the text "90" and the number -20 leave both amounts
                // at their defaults, yet the type is still 2.
                c.tournamentPlaytimeType = 2;
            } },
        { "entire playtime only", R"({"name":"Oswin Tarrow","worldid":3,"remainingentiretournamentplaytime":500})",
            true,
            [](TPlayDataCharacter& c) {
                c.remainingEntireTournamentPlaytime = 500;
                c.tournamentPlaytimeType = 1;
            } },
        { "daily playtime only", R"({"name":"Oswin Tarrow","worldid":3,"remainingdailytournamentplaytime":90})", true,
            [](TPlayDataCharacter& c) {
                c.remainingDailyTournamentPlaytime = 90;
                c.tournamentPlaytimeType = 0;
            } },
        { "playtimes as text still count as present",
            R"({"name":"Oswin Tarrow","worldid":3,"remainingdailytournamentplaytime":"90",
            "remainingentiretournamentplaytime":-20})",
            true, [](TPlayDataCharacter& c) { c.tournamentPlaytimeType = 2; } },
    };
    const TAuthenticationJsonDocumentHelper helper;
    for (const auto& testCase : cases) {
        TPlayDataCharacter character;
        // A wrong verdict ends the test here, because the comparison below makes sense only when
        // the helper and the row agree that the entry is taken.
        ASSERT_EQ(helper.parseCharacter(jsonObject(testCase.entry), character), testCase.taken) << testCase.name;
        if (!testCase.taken)
            continue;
        // The expected character begins with the type's own defaults, so a parser that writes a
        // field without its key being present is noticed unless it writes the default.
        TPlayDataCharacter expected;
        expected.name = "Oswin Tarrow";
        expected.worldId = 3;
        testCase.expect(expected);
        EXPECT_EQ(character, expected) << testCase.name;
    }
}

// The reply mixes good entries with unusable ones and repeats a world id. It shows that one bad
// entry does not cost the list, that characters stay in the order of the reply, and that worlds
// are looked up by id, where a repeated id replaces the earlier entry.
TEST(TAuthenticationJsonDocumentHelper, PlayDataKeepsCharacterOrderAndTheLaterOfTwoWorlds)
{
    const QJsonObject reply = jsonObject(R"({"playdata":{"characters":[
        {"name":"Ysolde Brannick","worldid":2},{"level":3},"no object",{"name":"Aldo Fenwhistle","worldid":1}],
        "worlds":[
        {"id":2,"name":"Old Harrowmere","externaladdressprotected":"a","externaladdressunprotected":"b",
         "externalportprotected":1,"externalportunprotected":2,"previewstate":0,"location":"EUR","pvptype":0},
        {"id":1,"name":"Quillstone","externaladdressprotected":"c","externaladdressunprotected":"d",
         "externalportprotected":3,"externalportunprotected":4,"previewstate":0,"location":"EUR","pvptype":1},
        {"id":2,"name":"New Harrowmere","externaladdressprotected":"e","externaladdressunprotected":"f",
         "externalportprotected":5,"externalportunprotected":6,"previewstate":0,"location":"EUR","pvptype":0}]}})");
    const TAuthenticationJsonDocumentHelper helper;
    TCharacterList characters;
    TWorldList worlds;
    helper.parsePlayData(reply, characters, worlds);
    // Four elements go in and two come out: the object with just a level lacks the required keys,
    // and the text is no object. The check is fatal because the lines below index into the list.
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[0].name, QString("Ysolde Brannick"));
    EXPECT_EQ(characters[1].name, QString("Aldo Fenwhistle"));
    // The ids 2, 1 and 2 make two worlds.
    ASSERT_EQ(worlds.size(), 2u);
    EXPECT_EQ(worlds.at(1).name, QString("Quillstone"));
    EXPECT_EQ(worlds.at(2).name, QString("New Harrowmere"));
    // The port belongs to the last entry as well, so the later world replaced more than the name
    // of the earlier one.
    EXPECT_EQ(worlds.at(2).protectedPort, 5);

    // Play data counts only when both lists are arrays.
    for (const char* text : { R"({"playdata":{"characters":[{"name":"A","worldid":1}]}})",
             R"({"playdata":{"characters":[{"name":"A","worldid":1}],"worlds":{}}})",
             R"({"playdata":[{"characters":[]}]})" }) {
        // Both lists are new for each text and have to stay empty. The first text has no worlds,
        // the second has an object in their place, and the third wraps the play data in an array.
        // The first two hold a valid character, which must not be taken on its own.
        TCharacterList ignoredCharacters;
        TWorldList ignoredWorlds;
        helper.parsePlayData(jsonObject(text), ignoredCharacters, ignoredWorlds);
        EXPECT_TRUE(ignoredCharacters.empty()) << text;
        EXPECT_TRUE(ignoredWorlds.empty()) << text;
    }
}

// Checks the session, its return value and the returner notification for the same reply. The
// status texts match in their exact spelling: "frozen" gives 1 and "suspended" gives 2, while
// "Frozen" leaves the default.
TEST(TAuthenticationJsonDocumentHelper, SessionReadsTextsAsCaseSensitiveStates)
{
    const struct {
        const char* name;
        const char* reply;
        bool present;
        // A session object without a cycle phase reads as phase 0, so such rows set it explicitly.
        // Rows without a session change nothing, because the struct then has to keep its initial
        // values.
        std::function<void(TPlaySessionData&)> expect;
        // The notification is looked up inside the session object. The second row has it beside a
        // session that is a text, and there it does not count; the text "true" does not count
        // either.
        bool returnerNotification;
    } cases[] = {
        { "no session", R"({})", false, [](TPlaySessionData&) {}, false },
        { "session not an object", R"({"session":"abc","returnernotification":true})", false,
            [](TPlaySessionData&) {}, false },
        { "empty session", R"({"session":{}})", true, [](TPlaySessionData& s) { s.tournamentCyclePhase = 0; },
            false },
        { "full session",
            R"({"session":{"sessionkey":"k-771","ispremium":true,"isreturner":true,"showrewardnews":true,
            "fpstracking":true,"optiontracking":true,"premiumuntil":1800000000,"status":"frozen",
            "tournamentticketpurchasestate":3,"tournamentcyclephase":1,"returnernotification":true}})",
            true,
            [](TPlaySessionData& s) {
                s.sessionKey = "k-771";
                s.isPremium = true;
                s.isReturner = true;
                s.showRewardNews = true;
                s.fpsTracking = true;
                s.optionTracking = true;
                s.premiumUntil = 1800000000;
                s.status = 1;
                s.tournamentTicketPurchaseState = 3;
                s.tournamentCyclePhase = 1;
            },
            true },
        { "Frozen with a capital", R"({"session":{"status":"Frozen","returnernotification":"true"}})", true,
            [](TPlaySessionData& s) { s.tournamentCyclePhase = 0; }, false },
        { "suspended", R"({"session":{"status":"suspended","returnernotification":false}})", true,
            [](TPlaySessionData& s) {
                s.status = 2;
                s.tournamentCyclePhase = 0;
            },
            false },
    };
    const TAuthenticationJsonDocumentHelper helper;
    for (const auto& testCase : cases) {
        const QJsonObject reply = jsonObject(testCase.reply);
        TPlaySessionData session;
        // This check is not fatal, so the field comparisons also run for replies without a session
        // and show that the struct still holds its defaults.
        EXPECT_EQ(helper.parseSession(reply, session), testCase.present) << testCase.name;
        TPlaySessionData expected;
        testCase.expect(expected);
        // Comparing field by field makes a failure name the field that differs.
        EXPECT_EQ(session.sessionKey, expected.sessionKey) << testCase.name;
        EXPECT_EQ(session.isPremium, expected.isPremium) << testCase.name;
        EXPECT_EQ(session.isReturner, expected.isReturner) << testCase.name;
        EXPECT_EQ(session.showRewardNews, expected.showRewardNews) << testCase.name;
        EXPECT_EQ(session.fpsTracking, expected.fpsTracking) << testCase.name;
        EXPECT_EQ(session.optionTracking, expected.optionTracking) << testCase.name;
        EXPECT_EQ(session.premiumUntil, expected.premiumUntil) << testCase.name;
        EXPECT_EQ(session.status, expected.status) << testCase.name;
        EXPECT_EQ(session.tournamentTicketPurchaseState, expected.tournamentTicketPurchaseState) << testCase.name;
        EXPECT_EQ(session.tournamentCyclePhase, expected.tournamentCyclePhase) << testCase.name;
        EXPECT_EQ(helper.hasReturnerNotification(reply), testCase.returnerNotification) << testCase.name;
    }
}

// The return value says whether the block was there in a usable form. Inside a usable block,
// missing or mistyped fields fall back to empty or 0 and do not make the parser refuse it.
TEST(TAuthenticationJsonDocumentHelper, SurveyAndPaymentsArePresentOrAbsentAsAWhole)
{
    const TAuthenticationJsonDocumentHelper helper;

    TSurveyInvitation invitation;
    // An array in place of the survey object counts as no survey.
    EXPECT_FALSE(helper.parseSurvey(jsonObject(R"({"survey":[1]})"), invitation));
    ASSERT_TRUE(helper.parseSurvey(jsonObject(R"({"survey":{"id":4294967301,"invitationtext":"Tell us!",
        "invitationtoken":"t-9","endtimestamp":1900000000}})"),
        invitation));
    EXPECT_EQ(invitation.surveyId, 5u); // the low 32 bits of 2^32 + 5
    EXPECT_EQ(invitation.invitationText, QString("Tell us!"));
    EXPECT_EQ(invitation.invitationToken, QString("t-9"));
    EXPECT_EQ(invitation.endTimestamp, 1900000000u);
    TSurveyInvitation partial;
    ASSERT_TRUE(helper.parseSurvey(jsonObject(R"({"survey":{"id":"77"}})"), partial));
    // A survey id written as text is converted, unlike the world id, where the text "4" reads as
    // 0.
    EXPECT_EQ(partial.surveyId, 77u);
    EXPECT_TRUE(partial.invitationText.isEmpty());
    EXPECT_EQ(partial.endTimestamp, 0u);

    std::vector<quarn::trade::TDuePaymentInformation> payments;
    // The payments have to be an array; a single payment object is not accepted in its place.
    EXPECT_FALSE(helper.parseCharacterTradePayments(jsonObject(R"({"charactertradepayments":{"name":"x"}})"), payments));
    // An empty array gives the same answer as no payments at all, so true means that there is at
    // least one element.
    EXPECT_FALSE(helper.parseCharacterTradePayments(jsonObject(R"({"charactertradepayments":[]})"), payments));
    ASSERT_TRUE(helper.parseCharacterTradePayments(jsonObject(R"({"charactertradepayments":[
        {"name":"Bertrand Oakhollow","dueamount":2500,"duetimestamp":3000000000},{"dueamount":"12"}]})"),
        payments));
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(payments[0].characterName, QString("Bertrand Oakhollow"));
    EXPECT_EQ(payments[0].dueAmount, 2500);
    // 3000000000 is above 2147483647, the largest signed 32-bit value, so this fails if the
    // timestamp passes through a signed 32-bit integer.
    EXPECT_EQ(payments[0].dueTimestamp, 3000000000u);
    // An entry without a name is kept, whereas a character without one is dropped. Its amount is
    // the text "12", which is not converted and leaves 0.
    EXPECT_TRUE(payments[1].characterName.isEmpty());
    EXPECT_EQ(payments[1].dueAmount, 0);
}

TEST(TAuthenticationJsonDocumentHelper, ResendButtonAndEMailCodeAnswerFlags)
{
    const TAuthenticationJsonDocumentHelper helper;
    const struct {
        const char* reply;
        bool showResend;
        // Whether the reply has the e-mail code key at all. It is kept apart from codeSent because
        // false and the number 1 are both answers to the request, though neither reports success.
        bool isCodeAnswer;
        bool codeSent;
    } cases[] = {
        { R"({"errorCode":8,"showresendbutton":true})", true, false, false },
        { R"({"errorCode":8,"showresendbutton":"yes"})", false, false, false },
        { R"({"emailcoderequestsuccessful":true})", false, true, true },
        { R"({"emailcoderequestsuccessful":false})", false, true, false },
        { R"({"emailcoderequestsuccessful":1})", false, true, false },
    };
    for (const auto& testCase : cases) {
        const QJsonObject reply = jsonObject(testCase.reply);
        // The variable starts with the opposite of the expected value, so a helper that returns
        // without writing to it fails the check below.
        bool showResend = !testCase.showResend;
        EXPECT_EQ(helper.readShowResendButton(reply, showResend), testCase.showResend) << testCase.reply;
        EXPECT_EQ(showResend, testCase.showResend) << testCase.reply;
        bool codeSent = !testCase.codeSent;
        // The return value reports the presence of the key and the output parameter its content,
        // so a reply can be a code answer and still say that no code was sent.
        EXPECT_EQ(helper.readEMailCodeRequestSuccessful(reply, codeSent), testCase.isCodeAnswer) << testCase.reply;
        if (testCase.isCodeAnswer) {
            // The output is compared only for code answers; for other replies the test demands
            // nothing of it.
            EXPECT_EQ(codeSent, testCase.codeSent) << testCase.reply;
        }
    }
}
