// Talk and channels, spells said aloud, the NPCs' welcome, scripted dialogs, written texts and reports.
#include "TestWorldTest.h"

#include "protobuf/server_chat.pb.h"
#include "protobuf/server_combat.pb.h"
#include "protobuf/server_dialogs.pb.h"
#include "protobuf/server_session.pb.h"
#include "support/peers/PeerServerMessages.h"
#include <QJsonArray>
#include <algorithm>

namespace quarn::testworld::test {
namespace {

// One session carries the whole talk, and its order counts: the channel is joined before talk is
// sent to it, and the NPC is greeted before a keyword is said to her. Each answer is reduced to
// one line of text, so a single comparison covers speaker, mode, text and channel.
TEST_F(TestWorldDefaultSession, EchoesTalkOpensChannelsAndAnswersAsItsNpcAndPlayer)
{
    // An ASSERT inside enterWorld leaves only that helper; this macro ends the test as well, so
    // nothing below runs without a session.
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto login = client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE);
    ASSERT_TRUE(login);
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *login).mode(), CHATMESSAGE_MODE_LOGIN);
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *login).text(), "Welcome to Lanternfall!");
    // One step west keeps the roaming NPC within hearing.
    client.send(QByteArray(1, '\x68'));
    ASSERT_TRUE(waitUntil([&] { return log.contains("step west"); }));

    using quarn::testsupport::peers::TPeerMessageBytes;
    // The greet message names the NPC by her creature id, which is taken from the running server's
    // map. The lookup is dereferenced at once, so the world has to hold a creature of that name.
    const uint32_t orla = *server->map().creatureNamed("Orla Fenwick");
    struct TExchange {
        const char* description;
        QByteArray request;
        EGameserverMessageType answerType;
        // The answer as one line: speaker, mode and text of a talk; what else the answer names otherwise.
        QString answer;
    };
    // Said, whispered and yelled words come back with the mode they were sent in: 1, 2 and 3.
    // Others differ: a private message goes out in mode 5 and the reply comes in mode 4 under the
    // other player's name, and words to the NPC go out in 12 and are answered in 11. The own
    // channel stands as 65535 in the list but opens as 12.
    const std::vector<TExchange> exchanges {
        { "say", TPeerMessageBytes(0x96).u8(1).string("evening all"), GAMESERVER_MESSAGE_TYPE_TALK,
            "Tamsin Oakhollow 1 evening all" },
        { "whisper", TPeerMessageBytes(0x96).u8(2).string("psst"), GAMESERVER_MESSAGE_TYPE_TALK,
            "Tamsin Oakhollow 2 psst" },
        { "yell", TPeerMessageBytes(0x96).u8(3).string("fire"), GAMESERVER_MESSAGE_TYPE_TALK,
            "Tamsin Oakhollow 3 fire" },
        { "channel list", TPeerMessageBytes(0x97), GAMESERVER_MESSAGE_TYPE_CHANNELS,
            "65535 Tamsin Oakhollow's Channel, 5 Trade, 7 Help" },
        { "join", TPeerMessageBytes(0x98).u16(5), GAMESERVER_MESSAGE_TYPE_OPENCHANNEL, "5 Trade: Tamsin Oakhollow" },
        { "channel talk", TPeerMessageBytes(0x96).u8(7).u16(5).string("selling oil"), GAMESERVER_MESSAGE_TYPE_TALK,
            "Tamsin Oakhollow 7 selling oil in 5" },
        { "own channel", TPeerMessageBytes(0xAA), GAMESERVER_MESSAGE_TYPE_OPENOWNCHANNEL,
            "12 Tamsin Oakhollow's Channel: Tamsin Oakhollow" },
        { "private channel", TPeerMessageBytes(0x9A).string("Wendeline Marsh"), GAMESERVER_MESSAGE_TYPE_PRIVATECHANNEL,
            "Wendeline Marsh" },
        { "private message", TPeerMessageBytes(0x96).u8(5).string("Wendeline Marsh").string("hello"),
            GAMESERVER_MESSAGE_TYPE_TALK, "Wendeline Marsh 4 Busy at the mill, talk later!" },
        { "private message to nobody", TPeerMessageBytes(0x96).u8(5).string("Nobody Here").string("hello"),
            GAMESERVER_MESSAGE_TYPE_MESSAGE, "21 A player with this name is not online." },
        { "greet", TPeerMessageBytes(0xEE).u32(orla), GAMESERVER_MESSAGE_TYPE_TALK,
            "Orla Fenwick 10 Well met, {traveller}! I sell {torches} and {swords} and know the {roads}. Ask me to "
            "{trade}." },
        // She names the goods her trade offers, with their prices.
        { "keyword", TPeerMessageBytes(0x96).u8(12).string("torches"), GAMESERVER_MESSAGE_TYPE_TALK,
            "Orla Fenwick 11 Twenty-five coins a torch, and it burns till dawn." },
    };
    for (const TExchange& exchange : exchanges) {
        SCOPED_TRACE(exchange.description);
        // Taken before sending, so that a talk left from the exchange before cannot pass for this
        // answer.
        const size_t before = client.messages.size();
        client.send(exchange.request);
        const auto answer = client.waitFor(exchange.answerType, before);
        ASSERT_TRUE(answer) << log.join('\n').toStdString();
        QString line;
        switch (exchange.answerType) {
        case GAMESERVER_MESSAGE_TYPE_TALK: {
            const auto& talk = payloadOf<GameserverMessageTalk>(client, *answer);
            line = QString("%1 %2 %3")
                       .arg(QString::fromStdString(talk.speaker_name()))
                       .arg(talk.mode())
                       .arg(QString::fromStdString(talk.text()));
            if (talk.has_channel_id())
                line += QString(" in %1").arg(talk.channel_id());
            break;
        }
        case GAMESERVER_MESSAGE_TYPE_CHANNELS: {
            QStringList channels;
            for (const auto& channel : payloadOf<GameserverMessageChannels>(client, *answer).channels())
                channels << QString("%1 %2").arg(channel.channel_id()).arg(QString::fromStdString(channel.name()));
            line = channels.join(", ");
            break;
        }
        case GAMESERVER_MESSAGE_TYPE_OPENCHANNEL:
        case GAMESERVER_MESSAGE_TYPE_OPENOWNCHANNEL: {
            // The two messages have the same fields but are different types, so each field is
            // picked by the expected type. The line names the first participant only, and
            // participants(0) needs the list not to be empty.
            const auto& open = exchange.answerType == GAMESERVER_MESSAGE_TYPE_OPENCHANNEL
                ? payloadOf<GameserverMessageOpenChannel>(client, *answer).participants()
                : payloadOf<GameserverMessageOpenOwnChannel>(client, *answer).participants();
            const auto channelId = exchange.answerType == GAMESERVER_MESSAGE_TYPE_OPENCHANNEL
                ? payloadOf<GameserverMessageOpenChannel>(client, *answer).channel_id()
                : payloadOf<GameserverMessageOpenOwnChannel>(client, *answer).channel_id();
            const auto name = exchange.answerType == GAMESERVER_MESSAGE_TYPE_OPENCHANNEL
                ? payloadOf<GameserverMessageOpenChannel>(client, *answer).channel_name()
                : payloadOf<GameserverMessageOpenOwnChannel>(client, *answer).channel_name();
            line = QString("%1 %2: %3")
                       .arg(channelId)
                       .arg(QString::fromStdString(name))
                       .arg(QString::fromStdString(open.participants(0)));
            break;
        }
        case GAMESERVER_MESSAGE_TYPE_PRIVATECHANNEL:
            line = QString::fromStdString(payloadOf<GameserverMessagePrivateChannel>(client, *answer).character_name());
            break;
        default: {
            const auto& message = payloadOf<GameserverMessageMessage>(client, *answer);
            line = QString("%1 %2").arg(message.mode()).arg(QString::fromStdString(message.text()));
            break;
        }
        }
        EXPECT_EQ(line, exchange.answer);
    }

    // A greeting said aloud reaches the NPC within hearing too: after the echo comes her greeting.
    const size_t beforeSaying = client.messages.size();
    client.send(TPeerMessageBytes(0x96).u8(1).string("Hi"));
    const auto echo = client.waitFor(GAMESERVER_MESSAGE_TYPE_TALK, beforeSaying);
    ASSERT_TRUE(echo);
    // The search starts one behind the echo, which is a talk too and would otherwise be found
    // again.
    const auto greeting = client.waitFor(GAMESERVER_MESSAGE_TYPE_TALK, *echo + 1);
    ASSERT_TRUE(greeting) << log.join('\n').toStdString();
    const auto& greetingTalk = payloadOf<GameserverMessageTalk>(client, *greeting);
    EXPECT_EQ(greetingTalk.speaker_name(), "Orla Fenwick");
    EXPECT_EQ(greetingTalk.mode(), CHATMESSAGE_MODE_NPC_FROM_START_BLOCK);
    EXPECT_TRUE(greetingTalk.has_position()) << "the bubble's field";

    // After leaving, the channel's talk is no longer echoed.
    client.send(TPeerMessageBytes(0x99).u16(5));
    const size_t afterLeaving = client.messages.size();
    // A talk that is dropped gives nothing to wait for, so a plain say follows it. Messages on one
    // connection are handled in order: if the first talk to come back is the say, the channel talk
    // before it had no echo.
    client.send(TPeerMessageBytes(0x96).u8(7).u16(5).string("still here?"));
    client.send(TPeerMessageBytes(0x96).u8(1).string("anyone?"));
    const auto next = client.waitFor(GAMESERVER_MESSAGE_TYPE_TALK, afterLeaving);
    ASSERT_TRUE(next);
    EXPECT_EQ(payloadOf<GameserverMessageTalk>(client, *next).text(), "anyone?");
    EXPECT_TRUE(log.contains("leave channel 5"));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// Words of a spell the character knows, said aloud, cast it as a real server would: the words come back as the
// spell's talk and the spell and its group cool down for the times the world gives them. Words of a spell the
// character has not learnt, and a whisper of known words, are only talk.
TEST_F(TestWorldDefaultSession, CastsASpellTheCharacterKnowsWhenItsWordsAreSaid)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE));
    using quarn::testsupport::peers::TPeerMessageBytes;
    // What follows a said text up to the next talk or the end: each message as a line.
    const auto answerTo = [&](uint8_t mode, const QString& text) {
        const size_t before = client.messages.size();
        client.send(TPeerMessageBytes(0x96).u8(mode).string(text));
        // The player's own words, not the NPC's welcome that may come meanwhile.
        auto talk = client.waitFor(GAMESERVER_MESSAGE_TYPE_TALK, before);
        while (talk && payloadOf<GameserverMessageTalk>(client, *talk).speaker_name() != "Tamsin Oakhollow")
            talk = client.waitFor(GAMESERVER_MESSAGE_TYPE_TALK, *talk + 1);
        QStringList lines;
        // No talk of the player's own came in time: the empty list differs from every expected
        // answer, so the case fails in the comparison.
        if (!talk)
            return lines;
        const auto& said = payloadOf<GameserverMessageTalk>(client, *talk);
        lines << QString("talk %1 %2").arg(said.mode()).arg(QString::fromStdString(said.text()));
        // The cooldowns come in the talk's packet; a short wait shows that nothing more follows.
        quarn::testsupport::settleTimers(300);
        // Runs through all that arrived behind the talk and keeps only the two kinds of cooldown,
        // in the order they came; the spell's is expected before its group's. Other messages add
        // no line.
        for (size_t index = *talk + 1; index < client.messages.size(); ++index) {
            const auto type = client.messages[index]->message_type();
            if (type == GAMESERVER_MESSAGE_TYPE_SPELLDELAY) {
                const auto& delay = payloadOf<GameserverMessageSpellDelay>(client, index);
                lines << QString("spell %1 for %2").arg(delay.spell_id()).arg(delay.delay());
            } else if (type == GAMESERVER_MESSAGE_TYPE_SPELLGROUPDELAY) {
                const auto& delay = payloadOf<GameserverMessageSpellGroupDelay>(client, index);
                lines << QString("group %1 for %2").arg(delay.spell_group()).arg(delay.delay());
            }
        }
        return lines;
    };
    // Mode 9 in the echo marks words that cast; 1 and 2 come back as they were sent. Capitals do
    // not keep a spell from being recognised and are echoed as typed, and a name may stand behind
    // the words, as with exiva. But utevo luxe is not utevo lux: the words must end where a word
    // ends.
    const struct {
        uint8_t mode;
        const char* text;
        QStringList answer;
    } cases[] = {
        { 1, "utevo lux", { "talk 9 utevo lux", "spell 10 for 2000", "group 3 for 2000" } },
        // The longest words that the character knows: "exura infir ico", not "exura" (which Tamsin has not learnt).
        { 1, "Exura Infir Ico", { "talk 9 Exura Infir Ico", "spell 175 for 1000", "group 2 for 1000" } },
        { 1, "exiva Orla Fenwick", { "talk 9 exiva Orla Fenwick", "spell 20 for 2000", "group 3 for 2000" } },
        { 1, "exura", { "talk 1 exura" } },
        { 1, "utevo luxe", { "talk 1 utevo luxe" } },
        { 2, "utevo lux", { "talk 2 utevo lux" } },
    };
    // No case waits for an earlier cooldown. The exiva row is expected to cast although utevo lux
    // set group 3 to cool down two cases before, so the delays are told to the client but do not
    // hold up the next cast here.
    for (const auto& exchange : cases) {
        SCOPED_TRACE(exchange.text);
        EXPECT_EQ(answerTo(exchange.mode, exchange.text), exchange.answer) << log.join('\n').toStdString();
    }
    // Three of the six texts cast, and the log must hold those alone and in order. This shows that
    // the other three were not cast with their cooldowns left out.
    EXPECT_EQ(log.filter("cast spell"),
        (QStringList {
            "cast spell 10: utevo lux", "cast spell 175: Exura Infir Ico", "cast spell 20: exiva Orla Fenwick" }));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// The journal by the start opens its text to write in and the world logs what comes back; a scripted modal dialog
// is answered by its ids; bug and rule-violation reports are logged and confirmed.
TEST_F(TestWorldDefaultSession, OpensTheJournalAndLogsTextsModalAnswersAndReports)
{
    // Starts from the world's own script, but keeps only the modal event and brings it forward to
    // 100, so that the test need not wait long for it and no other event gets in between.
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    QJsonArray events;
    for (const QJsonValue event : world.value("events").toArray())
        if (event.toObject().value("do") == "modal") {
            QJsonObject soon = event.toObject();
            soon["after"] = 100;
            events.append(soon);
        }
    ASSERT_EQ(events.size(), 1) << "the world script holds the modal dialog";
    world["events"] = events;
    ASSERT_NO_FATAL_FAILURE(enterWorld(QJsonDocument(world).toJson(), QStringLiteral("Corvin Ashgrove")));
    // Index 0: the login's success is expected as the very first message of the session.
    EXPECT_TRUE(payloadOf<GameserverMessageLoginSuccess>(client, 0).can_report_bugs());

    using quarn::testsupport::peers::TPeerMessageBytes;
    const size_t before = client.messages.size();
    client.send(TPeerMessageBytes(0x82).u16(1003).u16(1000).u8(7).u16(3508).u8(1).u8(0));
    const auto opened = client.waitFor(GAMESERVER_MESSAGE_TYPE_EDITTEXT, before);
    ASSERT_TRUE(opened) << log.join('\n').toStdString();
    const GameserverMessageEditText edit = payloadOf<GameserverMessageEditText>(client, *opened);
    EXPECT_EQ(edit.object().type_id(), 3508u);
    EXPECT_EQ(edit.maximum_length(), 1000u);
    EXPECT_TRUE(edit.text().empty());
    // The text id is read from the message and not fixed in the test. The log must name the same
    // id, and the written text sent further down has to carry it back.
    EXPECT_TRUE(log.contains(QString("edit text %1: journal at (1003,1000,7)").arg(edit.text_id())))
        << log.join('\n').toStdString();

    // Searched from 0, as the dialog may have come while the journal was being opened.
    const auto modal = client.waitFor(GAMESERVER_MESSAGE_TYPE_SHOWMODALDIALOG, 0, 5000);
    ASSERT_TRUE(modal);
    const GameserverMessageShowModalDialog dialog = payloadOf<GameserverMessageShowModalDialog>(client, *modal);
    EXPECT_EQ(dialog.dialog_id(), 4071u);
    // Asserted, not expected: the lines below index into both lists and would read past the end of
    // a shorter one.
    ASSERT_EQ(dialog.buttons_size(), 2);
    ASSERT_EQ(dialog.choices_size(), 2);
    // A button's value and its place are different numbers: "Not now" has the value 9 but is named
    // by place 1 as the escape button.
    EXPECT_EQ(dialog.buttons(1).label(), "Not now");
    EXPECT_EQ(dialog.buttons(1).value(), 9u);
    EXPECT_EQ(dialog.choices(1).value(), 3u);
    // The places of "Not now" and "Gladly" in the row of buttons.
    EXPECT_EQ(dialog.escape_button_id(), 1u);
    EXPECT_EQ(dialog.enter_button_id(), 0u);

    // What the client writes, the line the world logs for it and, for a report, the text of the report mode that
    // answers it.
    struct TAnswerCase {
        QByteArray message;
        QString logged;
        QString confirmation;
    };
    const QString bugReportAnswer = QStringLiteral("Thank you: your bug report has reached the lamplighters' council.");
    // What follows in a report depends on its first byte. Bug report 0 has a position behind the
    // text, 1 has a speaker and the words in question, and 3 has nothing more. Rule violation
    // report 1 has one more string and the number 77 behind the comment, and the log shows that
    // number in brackets; report 2 ends with the comment.
    const std::vector<TAnswerCase> answers {
        { TPeerMessageBytes(0x89).u32(edit.text_id()).string("Lamps lit at dusk."),
            QString("text %1 written: Lamps lit at dusk.").arg(edit.text_id()), {} },
        { TPeerMessageBytes(0xF9).u32(4071).u8(2).u8(3), "modal dialog 4071 answered: button 2, choice 3", {} },
        { TPeerMessageBytes(0xE6).u8(0).string("a hole in the wall").u16(999).u16(997).u8(7),
            "bug report 0 at (999,997,7): a hole in the wall", bugReportAnswer },
        { TPeerMessageBytes(0xE6).u8(1).string("spelt wrong").string("Orla Fenwick").string("lamp oyl"),
            "bug report 1 in Orla Fenwick's \"lamp oyl\": spelt wrong", bugReportAnswer },
        { TPeerMessageBytes(0xE6).u8(3).string("the sky flickers"), "bug report 3: the sky flickers", bugReportAnswer },
        { TPeerMessageBytes(0xF2).u8(1).u8(4).string("Wendeline Marsh").string("rude").string("").u32(77),
            "rule violation report 1 for reason 4 on Wendeline Marsh (77): rude",
            "Your report on Wendeline Marsh has reached the lamplighters' council." },
        { TPeerMessageBytes(0xF2).u8(2).u8(7).string("Hobb Thistlewood").string("walks all night"),
            "rule violation report 2 for reason 7 on Hobb Thistlewood: walks all night",
            "Your report on Hobb Thistlewood has reached the lamplighters' council." },
    };
    const auto reportAnswers = [&](const QString& text) {
        return std::count_if(client.messages.begin(), client.messages.end(), [&](const auto& message) {
            if (message->message_type() != GAMESERVER_MESSAGE_TYPE_MESSAGE)
                return false;
            const auto& payload = message->GetExtension(GameserverMessageMessage::payload);
            return payload.mode() == CHATMESSAGE_MODE_REPORT && QString::fromStdString(payload.text()) == text;
        });
    };
    for (const TAnswerCase& answer : answers) {
        // All three bug reports are answered with the same text, so finding it would prove nothing
        // for the second and third. The count taken before sending must grow by exactly one: for
        // the third, from 2 to 3.
        const auto answeredBefore = answer.confirmation.isEmpty() ? 0 : reportAnswers(answer.confirmation);
        client.send(answer.message);
        EXPECT_TRUE(waitUntil([&] { return log.contains(answer.logged); }, 5000)) << answer.logged.toStdString() << "\n"
                                                                                  << log.join('\n').toStdString();
        if (!answer.confirmation.isEmpty())
            EXPECT_TRUE(waitUntil([&] { return reportAnswers(answer.confirmation) == answeredBefore + 1; }, 5000))
                << "the world answers the report: " << answer.confirmation.toStdString();
    }
    // No line may speak of a message cut short or unhandled, which would mean that a layout sent
    // above does not fit what the world reads.
    EXPECT_TRUE(log.filter("cut short").isEmpty() && log.filter("unhandled").isEmpty()) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// An NPC with a welcome says it aloud once a session, when the player first comes within its hearing (three
// fields): not before, and not again when he goes and comes back.
TEST(TestWorldDescription, AnNpcWelcomesThePlayerOnceWhenHeComesWithinItsHearing)
{
    QJsonObject world = QJsonDocument::fromJson(WalkingWorldJson).object();
    QJsonArray creatures = world.value("creatures").toArray();
    QJsonObject baker = creatures[2].toObject();
    // The baker is taken by her place in the list; the name check stops the test if the creatures
    // of WalkingWorldJson are ever reordered.
    ASSERT_EQ(baker.value("name").toString(), "Wenna Loamfield");
    baker["welcome"] = "Bread for the road, stranger?";
    baker["greeting"] = "Good day, {stranger}.";
    // Qt's JSON values are copies, so the changed baker has to go back into the array and the
    // array into the world.
    creatures[2] = baker;
    world["creatures"] = creatures;
    world.remove("events");
    TTestWorldServer server(TTestWorldDescription::fromJson(QJsonDocument(world).toJson()));
    QStringList log;
    QObject::connect(&server, &TTestWorldServer::logged, [&log](const QString& line) { log.append(line); });
    TTestWorldClient client;
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    client.send(QByteArray(1, '\x0F'));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP));
    // Counts afresh over all messages since the login, so a second welcome at any later time would
    // show as a size of 2.
    const auto welcomes = [&] {
        std::vector<size_t> found;
        for (size_t i = 0; i < client.messages.size(); ++i)
            if (client.messages[i]->message_type() == GAMESERVER_MESSAGE_TYPE_TALK
                && payloadOf<GameserverMessageTalk>(client, i).text() == "Bread for the road, stranger?")
                found.push_back(i);
        return found;
    };
    // Four fields east of the player she does not hear him; one step east brings him within three.
    EXPECT_TRUE(welcomes().empty());
    // A word she would answer, said from there, gets a hint instead of nothing.
    client.send(quarn::testsupport::peers::TPeerMessageBytes(0x96).u8(1).string("hi"));
    QStringList texts;
    const auto hint = waitForText(client, "Wenna Loamfield is too far away to hear you.", 0, &texts);
    ASSERT_TRUE(hint) << texts.join(" | ").toStdString();
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *hint).mode(), CHATMESSAGE_MODE_STATUS);
    EXPECT_TRUE(log.contains("hi: Wenna Loamfield is too far away to hear you.")) << log.join('\n').toStdString();
    const QByteArray east(1, '\x66');
    const QByteArray west(1, '\x68');
    // She stands at (204,203) and he at (200,200), 4 fields off in x and 3 in y. The step to
    // (201,200) makes both 3, so the larger of the two distances decides.
    client.send(east);
    ASSERT_TRUE(waitUntil([&] { return welcomes().size() == 1; })) << log.join('\n').toStdString();
    const auto& welcome = payloadOf<GameserverMessageTalk>(client, welcomes().front());
    EXPECT_EQ(welcome.speaker_name(), "Wenna Loamfield");
    EXPECT_EQ(welcome.mode(), CHATMESSAGE_MODE_SAY);
    EXPECT_EQ(welcome.position().x(), 204u);
    EXPECT_EQ(welcome.position().y(), 203u);
    client.send(west);
    client.send(east);
    // The first step east has already logged this line once, so 2 means that the second approach
    // is done and had its chance to bring a welcome.
    ASSERT_TRUE(waitUntil([&] { return log.count("move (200,200,7) -> (201,200,7)") == 2; }))
        << log.join('\n').toStdString();
    EXPECT_EQ(welcomes().size(), 1u);
    // The log is checked as well, as it would show a second welcome that is still on its way to
    // the client.
    EXPECT_EQ(log.count("welcome from Wenna Loamfield"), 1);
}

// Experience that raises the character's level raises it in his talk as well: the chat names one level for him.
TEST(TestWorldDescription, ThePlayersTalkCarriesTheLevelExperienceHasRaisedItTo)
{
    QJsonObject world = QJsonDocument::fromJson(WalkingWorldJson).object();
    world["events"] = QJsonArray { QJsonObject { { "do", "experience" }, { "after", 10 }, { "value", 100000 } } };
    const TTestWorldDescription description = TTestWorldDescription::fromJson(QJsonDocument(world).toJson());
    // The expected level is worked out with the world's own rule instead of being written down. It
    // is that of the first character of the first account, so the login below has to be for that
    // same character.
    auto figures = TTestWorldCharacterInfo::figures(description.accounts.front().characters.front());
    TTestWorldCharacterInfo::gainExperience(figures, 100000);
    // Guards the test itself: without a raise above 3 the talk could carry the expected level even
    // if it kept the old one.
    ASSERT_GT(figures.level, 3u);
    TTestWorldServer server(description);
    QStringList log;
    QObject::connect(&server, &TTestWorldServer::logged, [&log](const QString& line) { log.append(line); });
    TTestWorldClient client;
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    client.send(QByteArray(1, '\x0F'));
    // The talk must come after the gain, or it would rightly carry the old level. The event fires
    // only some time after the entry, so its log line is awaited first.
    ASSERT_TRUE(waitUntil([&] { return log.contains("experience 100000"); })) << log.join('\n').toStdString();
    const size_t before = client.messages.size();
    client.send(quarn::testsupport::peers::TPeerMessageBytes(0x96).u8(1).string("evening"));
    const auto echo = client.waitFor(GAMESERVER_MESSAGE_TYPE_TALK, before);
    ASSERT_TRUE(echo);
    EXPECT_EQ(payloadOf<GameserverMessageTalk>(client, *echo).speaker_level(), figures.level);
}

// A scripted dialog without a repeat comes once in the world's life: a player who logs out and enters again does not
// get it a second time, while the world's repeating script starts anew.
TEST(TestWorldDescription, AScriptedDialogComesOnceAndNotAgainAtTheNextEntry)
{
    QJsonObject world = QJsonDocument::fromJson(WalkingWorldJson).object();
    // Only the effect has "every": it is due at 10, 30, 50 and so on, and serves as the clock by
    // which the test knows that the dialog's moment has passed.
    world["events"] = QJsonArray { QJsonObject { { "do", "modal" }, { "after", 10 }, { "id", 17 },
                                       { "title", "The bell" }, { "text", "Ring it?" },
                                       { "buttons", QJsonArray { QJsonObject { { "label", "Yes" }, { "id", 1 } } } } },
        QJsonObject { { "do", "effect" }, { "after", 10 }, { "every", 20 }, { "at", QJsonArray { 201, 201, 7 } },
            { "type", 2 } } };
    // Made outside the loop, so both sessions meet the same world and its memory of the dialog;
    // each session gets a new client with an empty list of messages.
    TTestWorldServer server(TTestWorldDescription::fromJson(QJsonDocument(world).toJson()));
    QStringList log;
    QObject::connect(&server, &TTestWorldServer::logged, [&log](const QString& line) { log.append(line); });
    const auto effectsAfter = [](const TTestWorldClient& client, size_t from) {
        size_t count = 0;
        for (size_t i = from; i < client.messages.size(); ++i)
            count += client.messages[i]->message_type() == GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS ? 1 : 0;
        return count;
    };
    for (const int session : { 1, 2 }) {
        SCOPED_TRACE(session);
        TTestWorldClient client;
        ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
        client.send(QByteArray(1, '\x0F'));
        const auto entered = client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP);
        ASSERT_TRUE(entered);
        // Ten effects 20 ms apart: the dialog, due 10 ms after the entry, has had its time.
        ASSERT_TRUE(waitUntil([&] { return effectsAfter(client, *entered) >= 10; })) << log.join('\n').toStdString();
        // Still 1 in the second session: the log runs on across both, so this counts over the
        // world's life.
        EXPECT_EQ(log.count("modal dialog 17"), 1);
        // A timeout of 0 asks only for what has already arrived, which is enough after ten
        // effects.
        EXPECT_EQ(client.waitFor(GAMESERVER_MESSAGE_TYPE_SHOWMODALDIALOG, *entered, 0).has_value(), session == 1);
        client.send(QByteArray(1, '\x14'));
        // The connection's end is awaited before the next login, so that the two sessions do not
        // overlap.
        ASSERT_TRUE(waitUntil([&] { return !client.isConnected(); }, 5000));
    }
}

// A channel event's lines reach the player only in a channel the player has joined.
TEST(TestWorldDescription, AChannelEventTalksInTheChannelOnceThePlayerHasJoinedIt)
{
    QByteArray json(WalkingWorldJson);
    // Puts the channels and one more event in front of the script's own events, which stay because
    // the test times itself by their effect. The text to replace must stand in the JSON exactly
    // so; otherwise nothing changes and the wait for the channel's line fails.
    json.replace(R"("events": [)", R"("channels": [ { "id": 5, "name": "Trade" } ],
  "events": [ { "do": "channel", "after": 10, "every": 20, "channel": 5, "speaker": "Odila Furrow",
    "text": "Selling bread, two coins a loaf" },)");
    TTestWorldServer server(TTestWorldDescription::fromJson(json));
    TTestWorldClient client;
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    client.send(QByteArray(1, '\x0F'));
    const auto fullMap = client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP);
    ASSERT_TRUE(fullMap);
    // The effect comes every 50 ms from 20 ms on: by its second one the channel's line has come round twice.
    const auto firstEffect = client.waitFor(GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS, *fullMap);
    ASSERT_TRUE(firstEffect);
    // With the effects at 20 and 70, the channel's event has been due at 10, 30 and 50 by now, so
    // silence means that its line was held back and not that it was still to come.
    const auto secondEffect = client.waitFor(GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS, *firstEffect + 1);
    ASSERT_TRUE(secondEffect);
    // Looks through the messages already read for a talk that has a channel id. The player says
    // nothing in this test, so such a talk comes from the event.
    const auto channelTalk = [&](size_t from) -> std::optional<size_t> {
        for (size_t i = from; i < client.messages.size(); ++i)
            if (client.messages[i]->message_type() == GAMESERVER_MESSAGE_TYPE_TALK
                && payloadOf<GameserverMessageTalk>(client, i).has_channel_id())
                return i;
        return std::nullopt;
    };
    EXPECT_FALSE(channelTalk(*fullMap)) << "nothing in a channel the player has not joined";

    // Taken before the join, so that even a line coming right after it is found. Messages that are
    // no talk, such as an answer to the join, are passed over.
    const size_t joined = client.messages.size();
    client.send(quarn::testsupport::peers::TPeerMessageBytes(0x98).u16(5));
    std::optional<size_t> line;
    ASSERT_TRUE(waitUntil([&] { return (line = channelTalk(joined)).has_value(); }));
    const auto& talk = payloadOf<GameserverMessageTalk>(client, *line);
    EXPECT_EQ(talk.channel_id(), 5u);
    EXPECT_EQ(talk.speaker_name(), "Odila Furrow");
    EXPECT_EQ(talk.mode(), CHATMESSAGE_MODE_CHANNEL);
    EXPECT_EQ(talk.text(), "Selling bread, two coins a loaf");
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

} // namespace
} // namespace quarn::testworld::test
