// World descriptions the world refuses, and the built-in world moved onto other places.
#include "TestWorldTest.h"

namespace quarn::testworld::test {
namespace {

// The table works by single steps away from a world that loads: most cases start from the small
// JSON document built below and add or swap in the piece that breaks a rule, then pin the words of
// the refusal. A rule added to fromJson gets its case here as one more row, with a piece that
// keeps the other rules, so that the message expected is the one that is reached.
TEST(TestWorldDescription, RefusesWorldsItCannotServe)
{
    // Builds a complete world with the given text set just before the closing brace. The text must
    // therefore bring its own leading comma, or be empty: ,"market":{"id":101} turns the end into
    // "types":[{"id":100,"kind":"ground"}],"market":{"id":101}}. The cases lean on what stands
    // here: 100 is the one known type, so 101 and 102 serve as unknown ones, and Ada at [10,10,7]
    // is the one character.
    const auto world = [](const QString& rest) {
        // Neighbouring literals are joined by the compiler, so the JSON has no break where the
        // source line ends. "[10,10,7]" and "ground" with its quotes occur once each in this text,
        // and several cases swap exactly these with replace. Writing either one a second time, or
        // with spaces inside the brackets, would change what those cases test.
        return QString(R"({"world":"Tarnwick","accounts":[{"email":"a@example.org","password":"p","sessionKey":"k",)"
                       R"("characters":[{"name":"Ada","start":[10,10,7]}]}],"types":[{"id":100,"kind":"ground"}]%1})")
            .arg(rest)
            .toUtf8();
    };
    // The unchanged world has to load, or the refusals below would say nothing about the pieces
    // they add. EXPECT rather than ASSERT lets the table still run when this fails.
    EXPECT_NO_THROW(TTestWorldDescription::fromJson(world("")));
    // Some pieces carry more than the broken part so that an earlier rule is met. The podium
    // without a look gets a field holding type 100 at (10,10,7), since the row before it is
    // refused for a podium that does not stand there. The skill wheel with 201 points on tile 14
    // has a total of 300, so the tile itself is at fault, while 50 points against a total of 40
    // break the sum. Shortening such a row can make it stop at a different message.
    const struct {
        // Held by value on purpose: replace returns a reference into a temporary byte array, which
        // is gone once the row is initialised, so the row needs its own copy. Limits are mostly
        // tested one step beyond: the depot search repeats {"id":100} 255 times and adds one more,
        // which makes 256 objects where 255 are allowed.
        QByteArray json;
        // A part of the message, matched anywhere in it, so a row can leave out wording it does
        // not care about. Where a range is quoted, its bounds may come from a neighbouring value:
        // "toDay" is held to 3 to 366 because "fromDay" is 3, and "transferableCoins" to 0 to 10
        // because "coins" is 10. Changing the neighbour in the JSON means changing the expected
        // text as well.
        const char* error;
    } cases[] = {
        { "[1, 2]", "not a JSON object" },
        { R"({"accounts":[]})", "\"world\" is missing" },
        { world(R"(,"fields":[{"at":[10,10,7],"things":[{"id":101}]}])"), "type 101 at (10,10,7) is not among" },
        { world(R"(,"areas":[{"from":[10,10,7],"to":[5,10,7],"thing":{"id":100}}])"), "an area runs" },
        { world(R"(,"fields":[{"at":[10,10,16],"things":[{"id":100}]}])"), "\"at\" lies outside the map" },
        { world(R"(,"creatures":[{"name":"Grub","kind":"dragon","outfit":21,"start":[1,1,7]}])"), "neither" },
        { world(R"(,"events":[{"do":"dance"}])"), "unknown event \"dance\"" },
        { world(R"(,"events":[{"do":"effect","at":[1,1,7],"type":2,"every":3}])"), "\"every\" is at least" },
        { world(R"(,"timing":{"pingMs":2.5})"), "\"pingMs\" is not a whole number" },
        { QByteArray(world("")).replace("[10,10,7]", "[10,10,9]"), "Ada starts below the ground floor" },
        { QByteArray(world("")).replace("[10,10,7]", "[10,10,7],\"skills\":[1,2]"), "Ada needs eight skills" },
        { QByteArray(world("")).replace("[10,10,7]", "[10,10,7],\"skills\":[1,2,3,4,5,6,7,\"x\"]"),
            "a skill of Ada is not a level" },
        { world(R"(,"events":[{"do":"groupCooldown","group":300}])"), "\"group\"" },
        { world(R"(,"events":[{"do":"playerStates","states":[1,32]}])"), "\"states\" lists numbers from 0 to 31" },
        { world(R"(,"events":[{"do":"message","mode":23,"text":"hit"}])"), "mode 23 carries more than a text" },
        { world(R"(,"events":[{"do":"appear","mode":24,"creature":{"name":"Grub","kind":"monster","outfit":21,)"
                R"("start":[1,1,7]}}])"),
            "mode 24 carries more than a text" },
        { world(R"(,"events":[{"do":"appear","creature":{"name":"Grub","kind":"monster","outfit":21,)"
                R"("start":[1,1,7],"roam":1}}])"),
            "Grub appears, so it neither walks nor talks" },
        { world(R"(,"events":[{"do":"appear","creature":{"name":"Grub","kind":"monster","outfit":21,)"
                R"("start":[1,1,7],"skull":256}}])"),
            "\"skull\"" },
        { world(R"(,"events":[{"do":"private","text":"hi"}])"), "\"speaker\" is missing" },
        { world(R"(,"events":[{"do":"marker","at":[1,1,7],"icon":2}])"), "\"text\" is missing" },
        { world(R"(,"events":[{"do":"marker","at":[1,1,7],"icon":256,"text":"Cairn"}])"), "\"icon\"" },
        { world(R"(,"creatures":[{"name":"Grub","kind":"monster","outfit":21,"start":[1,1,7],"greeting":"hi"}])"),
            "Grub talks like an NPC but is none" },
        { world(R"(,"inventory":[{"slot":11,"id":100}])"), "\"slot\" is 11, outside 1 to 10" },
        { world(R"(,"inventory":[{"slot":3,"id":100},{"slot":3,"id":100}])"), "inventory slot 3 is filled twice" },
        { world(R"(,"creatures":[{"name":"Grub","kind":"npc","outfit":21,"start":[1,1,7],)"
                R"("npcTrade":{"offers":[{"id":100,"name":"sod"}]}}])"),
            "Grub trades but greets nobody" },
        { world(R"(,"creatures":[{"name":"Grub","kind":"npc","outfit":21,"start":[1,1,7],"greeting":"hi",)"
                R"("npcTrade":{"offers":[{"id":101,"name":"sod"}]}}])"),
            "traded type 101 is not among the types" },
        { world(R"(,"creatures":[{"name":"Grub","kind":"npc","outfit":21,"start":[1,1,7],"greeting":"hi",)"
                R"("npcTrade":{"offers":[]}}])"),
            "Grub trades nothing" },
        { world(R"(,"playerTrade":{"partner":"Odo","offer":[101]})"), "the trading partner's type 101 is not among" },
        { world(R"(,"playerTrade":{"partner":"Odo","offer":[]})"), "the trading partner offers no objects" },
        { world(R"(,"inventory":[{"slot":3,"id":102}])"), "type 102 at inventory slot 3 is not among" },
        { world(R"(,"events":[{"do":"news","type":4}])"), "\"type\" is 4, outside 0 to 3" },
        { world(R"(,"events":[{"do":"death","deathType":4}])"), "\"deathType\" is 4, outside 0 to 3" },
        { world(R"(,"vips":{"entries":[{"id":5,"name":"Odo","groups":[3]}]})"), "Odo is in the unknown group 3" },
        { world(R"(,"events":[{"do":"vipLogin","name":"Odo"}])"), "\"Odo\" logs in but is no VIP" },
        { world(R"(,"unjustifiedPoints":[1,2,3])"), "\"unjustifiedPoints\" holds seven numbers" },
        { world(R"(,"events":[{"do":"modal","id":1,"title":"t","text":"x"}])"), "a modal dialog needs a button" },
        { world(R"(,"creatures":[{"name":"Grub","kind":"monster","outfit":21,"start":[1,1,7],"walks":"up"}])"),
            "Grub walks neither north, east, south nor west" },
        { world(R"(,"creatures":[{"name":"Grub","kind":"monster","outfit":21,"start":[1,1,7],"roam":2,)"
                R"("walks":"east"}])"),
            "Grub both roams and walks" },
        { world(R"(,"events":[{"do":"channel","channel":5,"speaker":"Odo","text":"hi"}])"), "no channel 5 to talk in" },
        { world(R"(,"channels":[{"id":5,"name":"Trade"}],"events":[{"do":"channel","channel":5,"text":"hi"}])"),
            "\"speaker\" is missing" },
        { world(R"(,"events":[{"do":"modal","id":1,"title":"t","text":"x","buttons":[{"label":"ok","id":256}]}])"),
            "\"id\" is 256, outside 0 to 255" },
        // Return and Escape name places in the row of buttons, not the buttons' ids.
        { world(R"(,"events":[{"do":"modal","id":1,"title":"t","text":"x","buttons":[{"label":"ok","id":1},)"
                R"({"label":"no","id":9}],"escapeButton":9}])"),
            "\"escapeButton\" is 9, outside 0 to 1" },
        { QByteArray(world("")).replace("\"ground\"", "\"ground\",\"maxTextLength\":-1"), "\"maxTextLength\" is -1" },
        { world(R"(,"events":[{"do":"impact","kind":"poison","value":5}])"), "\"kind\" is healing, damageDealt" },
        { world(R"(,"events":[{"do":"impact","kind":"damageTaken","value":5}])"), "\"source\" is missing" },
        { world(R"(,"events":[{"do":"impact","kind":"damageDealt","value":5,"damageType":12}])"), "\"damageType\"" },
        { world(R"(,"events":[{"do":"kill","name":"Grub","loot":[{"id":102}]}])"), "type 102 at loot" },
        { world(R"(,"events":[{"do":"looted","text":"nothing"}])"), "\"loot\" holds 1 to 1 objects" },
        { world(R"(,"events":[{"do":"wasted","type":101}])"), "wasted type 101 is not among" },
        { world(R"(,"events":[{"do":"partyHunt","seconds":5}])"), "a party hunt has 1 to 255 members" },
        { world(R"(,"spells":[{"id":10,"words":"utevo lux","cooldown":2000}])"), "needs its \"id\" and \"group\"" },
        { world(R"(,"spells":[{"id":10,"words":"utevo lux","group":11}])"), "\"group\" is 11, outside 1 to 10" },
        { world(R"(,"news":{"entries":[{"id":1,"category":"SUPPORT","headline":"a","message":"b"},)"
                R"({"id":1,"category":"SUPPORT","headline":"c","message":"d"}]})"),
            "news entry 1 is listed twice" },
        { QByteArray(world("")).replace("\"ground\"", "\"ground\",\"inspection\":{\"label\":\"a\"}"),
            "the inspection of type 100 is not a list" },
        { QByteArray(world("")).replace("\"ground\"", "\"ground\",\"inspection\":[{\"label\":\"Grain\"}]"),
            "\"value\" is missing or empty" },
        { world(R"(,"eventSchedule":[{"name":"Fair","description":"d","colorLight":"red","colorDark":"red",)"
                R"("fromDay":3,"toDay":1}])"),
            "\"toDay\" is 1, outside 3 to 366" },
        { world(R"(,"stash":{"objects":[{"id":101,"count":2}]})"), "the stash holds type 101" },
        { world(R"(,"stash":{"objects":[{"id":100},{"id":100}]})"), "the stash names type 100 twice" },
        { world(R"(,"depotSearch":{"inbox":[{"id":101}]})"), "type 101 at the depot search's inbox is not among" },
        { world(QString(R"(,"depotSearch":{"depot":[%1{"id":100}]})").arg(QString(R"({"id":100},)").repeated(255))),
            "the depot search's depot holds more than 255 objects" },
        { world(R"(,"characterInfo":{"kills":[{"time":5,"text":"a duel","status":5}]})"), "\"status\" is 5" },
        { world(R"(,"characterInfo":{"deaths":[{"time":5}]})"), "\"text\" is missing" },
        { world(R"(,"characterInfo":{"achievements":[{"id":7,"secret":true}]})"), "\"name\" is missing" },
        { world(R"(,"characterInfo":{"items":[{"place":"attic","type":100}]})"), "place \"attic\" is none of" },
        { world(R"(,"characterInfo":{"items":[{"place":"depot","type":101}]})"), "item type 101 is not a type" },
        { world(R"(,"characterInfo":{"titles":[{"id":2,"name":"a"},{"id":2,"name":"b"}]})"),
            "title 2 is listed twice" },
        { world(R"(,"characterInfo":{"currentTitle":4})"), "the current title 4 is none" },
        { world(R"(,"characterInfo":{"refused":[12]})"), "kind 12 lies outside 0 to 11" },
        { world(R"(,"lootContainers":{"containers":[{"category":30,"id":100}]})"), "type 100 is no container" },
        { world(R"(,"bosstiary":{"unlockKills":[[5,15,30],[2,4]]})"), "\"unlockKills\" holds three rows" },
        { world(R"(,"skillWheel":{"totalPoints":100,"tiles":[50]})"), "the points of its 36 tiles" },
        { world(R"(,"skillWheel":{"totalPoints":300,"tiles":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,201,0,0,0,)"
                R"(0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})"),
            "skill wheel tile 14 holds no number" },
        { world(R"(,"skillWheel":{"totalPoints":40,"tiles":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,50,0,0,0,)"
                R"(0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})"),
            "hold more than its total points" },
        { world(R"(,"bosstiary":{"bosses":[{"race":7,"rarity":3}]})"), "\"rarity\" is 3, outside 0 to 2" },
        { world(R"(,"bosstiary":{"bosses":[{"race":7},{"race":7}]})"), "boss race 7 is listed twice" },
        { world(R"(,"bosstiary":{"bosses":[{"race":7}],"slots":[8]})"), "a boss slot names race 8" },
        { world(R"(,"bosstiary":{"bosses":[{"race":7}],"podium":{"at":[10,10,7],"type":100,)"
                R"("skins":[{"name":"Odo","race":7,"outfit":21}]}})"),
            "the boss podium 100 does not stand at (10,10,7)" },
        { world(R"(,"fields":[{"at":[10,10,7],"things":[{"id":100}]}],"bosstiary":{"bosses":[{"race":7}],)"
                R"("podium":{"at":[10,10,7],"type":100}})"),
            "the boss podium offers no look" },
        { world(R"(,"events":[{"do":"bossTracking","bosses":[{"race":9,"cooldownEnd":5}]}])"),
            "a tracked boss names race 9" },
        { world(R"(,"bestiary":{"classifications":["Fey"],"races":[{"id":4,"classification":"Slime",)"
                R"("stageKills":[1,2,3]}]})"),
            "race 4 is of the unknown classification \"Slime\"" },
        { world(R"(,"bestiary":{"classifications":["Fey"],"races":[{"id":4,"classification":"Fey",)"
                R"("stageKills":[5,2,3]}]})"),
            "the stage kills of race 4 are not rising" },
        { world(R"(,"bestiary":{"classifications":["Fey"],"races":[{"id":4,"classification":"Fey",)"
                R"("unlockState":5,"stageKills":[1,2,3]}]})"),
            "\"unlockState\" is 5, outside 0 to 4" },
        { world(R"(,"bestiary":{"classifications":["Fey"],"races":[{"id":4,"classification":"Fey",)"
                R"("unlockState":3,"stageKills":[1,2,3]}],"bonusEffects":[{"id":1,"name":"Glint",)"
                R"("description":"d","unlocked":true,"race":4}]})"),
            "bonus effect 1 is assigned to race 4, which is not fully unlocked" },
        { world(R"(,"bestiary":{"classifications":["Fey"],"tracked":[9]})"),
            "the tracked race 9 is not in the bestiary" },
        { world(R"(,"market":{"id":101})"), "the market object 101 is not among the types" },
        { world(R"(,"market":{"id":100,"depot":[{"id":200},{"id":200,"count":2}]})"),
            "the market's depot names type 200 twice" },
        { world(R"(,"market":{"id":100,"items":[{"id":200},{"id":200}]})"), "market item 200 is listed twice" },
        { world(R"(,"market":{"id":100,"items":[{"id":200,"details":{"colour":"red"}}]})"),
            "unknown market detail \"colour\"" },
        { world(R"(,"market":{"id":100,"items":[{"id":200,"sellDays":[[1,2,3]]}]})"),
            "a market day is [transactions, total, highest, lowest]" },
        { world(R"(,"market":{"id":100,"items":[{"id":200,"buy":[{"amount":0,"price":5}]}]})"),
            "\"amount\" is 0, outside 1 to 65535" },
        { world(R"(,"store":{"categories":[{"name":"Cloaks","parent":"Wardrobe"}]})"),
            "the store category \"Cloaks\" comes before its parent \"Wardrobe\"" },
        { world(R"(,"store":{"categories":[{"name":"Home"}]})"),
            "the store category name \"Home\" is the store's own" },
        { world(R"(,"store":{"categories":[{"name":"Tonics"},{"name":"Tonics"}]})"),
            "the store category \"Tonics\" is listed twice" },
        { world(
              R"(,"store":{"categories":[{"name":"Tonics"}],"offers":[{"id":4,"name":"Tonic","category":"Cloaks"}]})"),
            "the store offer 4 is in the unknown category \"Cloaks\"" },
        { world(R"(,"store":{"categories":[{"name":"Tonics"}],"offers":[{"id":4,"name":"Tonic","category":"Tonics"},)"
                R"({"id":4,"name":"Tonic","category":"Tonics"}]})"),
            "the store offer 4 is listed twice" },
        { world(R"(,"store":{"categories":[{"name":"Tonics"}],)"
                R"("offers":[{"id":4,"name":"Tonic","category":"Tonics","disabledReasons":[0]}]})"),
            "the store offer 4 names a reason the store does not list" },
        { world(R"(,"store":{"categories":[{"name":"Tonics"}],"offers":[{"id":4,"name":"Tonic","category":"Tonics",)"
                R"("deepLink":5},{"id":6,"name":"Salve","category":"Tonics","deepLink":5}]})"),
            "the store offer deep link 5 opens two offers" },
        { world(R"(,"store":{"coins":10,"transferableCoins":11})"), "\"transferableCoins\" is 11, outside 0 to 10" },
        { world(R"(,"quests":{"lines":[{"id":3,"flags":[]}]})"), "\"name\" is missing or empty" },
        { world(R"(,"highscores":{"rows":[{"name":"Ada","level":3}]})"),
            "the highscore rows need at least one of \"categories\"" },
        { world(R"(,"highscores":{"categories":[{"id":0,"name":"Experience"}],"rows":[{"name":"Ada","vocation":5}]})"),
            "\"vocation\" is 5, outside 0 to 4" },
        { world(R"(,"quests":{"lines":[{"id":3,"name":"Bell"},{"id":3,"name":"Bell"}]})"),
            "quest line 3 is listed twice" },
        { world(R"(,"quests":{"lines":[{"id":3,"name":"Bell","flags":[{"id":0,"name":"Dive"}]}]})"),
            "\"id\" is 0, outside 1 to 65535" },
        { world(R"(,"quests":{"lines":[{"id":3,"name":"Bell","flags":[{"id":4,"name":"Dive"}]}],)"
                R"("trackingLimit":2,"tracked":[4,"x"]})"),
            "tracked quest flag x is no flag of a quest line" },
        { world(R"(,"quests":{"lines":[{"id":3,"name":"Bell","flags":[{"id":4,"name":"Dive"}]}],"tracked":[4]})"),
            "more quest flags are tracked than \"trackingLimit\" allows" },
        { world(R"(,"dailyReward":{"days":[{"free":{"pick":1,"objects":[]},"premium":{"xpBoost":5}}]})"),
            "daily reward day 1 lets the player pick from nothing" },
        { world(R"(,"dailyReward":{"days":[{"free":{"xpBoost":5}}]})"), "daily reward day 1 lacks a reward" },
        { world(R"(,"dailyReward":{"days":[{"free":{"xpBoost":5},"premium":{"xpBoost":5}}],"position":1})"),
            "the daily reward \"position\" is no day of the wall" },
        { world(R"(,"dailyReward":{"days":[{"free":{"objects":[{"id":3031}]},"premium":{"xpBoost":5}}]})"),
            "\"name\" is missing or empty" },
        { world(R"(,"prey":{"monsters":[],"slots":[{},{},{}],"tasks":[{},{},{}]})"),
            "\"prey\" offers 1 to 9 monsters" },
        { world(R"(,"prey":{"monsters":[{"name":"gnat","race":4,"outfit":21},{"name":"gnat","race":4,"outfit":21}]})"),
            "prey race 4 is listed twice" },
        { world(R"(,"prey":{"monsters":[{"name":"gnat","race":4,"outfit":21}],"slots":[{"state":"grid"}]})"),
            "\"prey\" has three \"slots\" and three \"tasks\"" },
        { world(R"(,"prey":{"monsters":[{"name":"gnat","race":4,"outfit":21}],"slots":[{"state":"asleep"},)"
                R"({"state":"grid"},{"state":"grid"}],"tasks":[{"state":"grid"},{"state":"grid"},{"state":"grid"}]})"),
            "a prey slot's state \"asleep\" is none of" },
        { world(R"(,"prey":{"monsters":[{"name":"gnat","race":4,"outfit":21}],"slots":[{"state":"grid"},)"
                R"({"state":"grid"},{"state":"grid"}],"tasks":[{"state":"bestiary"},{"state":"grid"},)"
                R"({"state":"grid"}]})"),
            "a prey slot's state \"bestiary\" is none of locked, inactive, active, grid" },
        { world(R"(,"prey":{"monsters":[{"name":"gnat","race":4,"outfit":21}],"slots":[{"state":"active",)"
                R"("monster":1},{"state":"grid"},{"state":"grid"}],"tasks":[{"state":"grid"},{"state":"grid"},)"
                R"({"state":"grid"}]})"),
            "a prey slot names monster 1 of 1" },
        { world(R"(,"prey":{"monsters":[{"name":"gnat","race":4,"outfit":21}],"slots":[{"state":"active",)"
                R"("bonus":4},{"state":"grid"},{"state":"grid"}],"tasks":[{"state":"grid"},{"state":"grid"},)"
                R"({"state":"grid"}]})"),
            "\"bonus\" is 4, outside 0 to 3" },
    };
    // Counting differs between entries and shows in the numbers expected. With one monster,
    // "monster":1 is refused as 1 of 1, so monsters count from 0; the wall's "position" 1 is
    // refused with one day, so it counts from 0 too, although the messages call that same day "day
    // 1". A limit left out can also refuse: one tracked quest flag without "trackingLimit" is
    // already one too many.
    for (const auto& entry : cases) {
        // Only std::runtime_error counts as a refusal. An exception of another type leaves the
        // loop and fails the whole test, and the rows after it are not tried.
        try {
            // The result is dropped, because the call matters only for what it throws. The line
            // after it is reached only when the world was accepted.
            TTestWorldDescription::fromJson(entry.json);
            // Records the failure without leaving the test, so one run lists all wrongly accepted
            // rows. The rows have no names, so the JSON itself is what tells them apart in the
            // output.
            ADD_FAILURE() << "accepted: " << entry.json.toStdString();
        } catch (const std::runtime_error& error) {
            // That something was thrown is not enough: a slip in a row's JSON, such as a lost
            // bracket, would be refused too and would hide that the rule was not reached.
            // Comparing the text ties the row to its own rule, so rewording a message in the
            // reader means changing it here.
            EXPECT_NE(std::string(error.what()).find(entry.error), std::string::npos)
                << error.what() << " for " << entry.json.toStdString();
        }
    }
}

// The built-in world moved onto the synthetic map pictures, as scripts/world plays it: every place (starts, fields,
// events' places) lies the distance further, every other list of numbers (skills, colours) stays.
TEST(TestWorldDescription, AMovedWorldMovesItsPlacesAndKeepsItsOtherNumbers)
{
    // The expectations below are worked out from this file's own content and repeat none of its
    // numbers, so the world can be edited freely. What must stay is a first account with at least
    // two characters, since the second one is looked at.
    const QByteArray json = readSourceFile("tools/testworld/world.json");
    const TTestWorldDescription original = TTestWorldDescription::fromJson(json);
    // The move is done on the JSON, before it is read as a world. The result is written out as
    // text and goes through fromJson like any file, so the moved world has to pass the same
    // checks, the map's bounds among them. A start of [10,10,7] becomes [31010,30010,7].
    const TTestWorldDescription moved = TTestWorldDescription::fromJson(
        QJsonDocument(TTestWorldDescription::movedBy(QJsonDocument::fromJson(json).object(), 31000, 30000).toObject())
            .toJson());
    // Expected place, computed apart from movedBy so that the two can disagree. The floor stays as
    // it is, since the move has only an x and a y distance.
    const auto movedPosition = [](const TTestWorldPosition& position) {
        return TTestWorldPosition { position.x + 31000, position.y + 30000, position.z };
    };
    const auto same = [](const TTestWorldPosition& a, const TTestWorldPosition& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    };
    // ASSERT ends the test here if the move lost or added an account, because the lines below take
    // an account from both worlds and compare them as the same one.
    ASSERT_EQ(moved.accounts.size(), original.accounts.size());
    const TCharacterDescription& character = original.accounts.front().characters.at(1);
    const TCharacterDescription& movedCharacter = moved.accounts.front().characters.at(1);
    EXPECT_TRUE(same(movedCharacter.start, movedPosition(character.start))) << movedCharacter.start.x;
    // In the JSON the skills are a plain list of numbers, just like a place. A move that shifted
    // lists by their looks instead of by what they belong to would add 31000 to the first skill,
    // and this comparison would show it.
    EXPECT_EQ(movedCharacter.skills, character.skills);
    // The sizes must agree before the loop, which uses one index for both lists and takes its
    // bound from the original alone.
    ASSERT_EQ(moved.creatures.size(), original.creatures.size());
    // Creatures are paired by their position in the list, so the move has to keep their order. The
    // name is printed on failure because the index alone would say little about which entry of the
    // world file is wrong.
    for (int index = 0; index < original.creatures.size(); ++index)
        EXPECT_TRUE(same(moved.creatures[index].start, movedPosition(original.creatures[index].start)))
            << original.creatures[index].name.toStdString();
    // Equal sizes are needed first: the loop below checks only the original's iterator against its
    // end, and the other one would run past its own end if fields had been merged or dropped.
    ASSERT_EQ(moved.fields.size(), original.fields.size());
    // One auto declares both iterators, which works because both worlds are const and so give the
    // same iterator type. Fields are paired in walking order, with the place as first. Adding the
    // same distance to every x and every y does not change how two places compare, so an order by
    // coordinates survives the move. What lies on the fields is not compared.
    for (auto field = original.fields.begin(), movedField = moved.fields.begin(); field != original.fields.end();
         ++field, ++movedField)
        EXPECT_TRUE(same(movedField->first, movedPosition(field->first))) << field->first.x << "," << field->first.y;
}

// A world file whose imbuing or blessings do not hold together is refused with what is wrong.
TEST(TestWorldDescription, RefusesImbuingAndBlessingsThatDoNotHoldTogether)
{
    // Unlike the world of the first test, this one already ends its last entry with a comma before
    // %1. A block is therefore written without a leading comma and must not be empty, since JSON
    // allows no trailing comma. The object of type 3300 worn in slot 6 is what the imbuing cases
    // refer to, and 106 is a known type for their "id".
    const QString base = R"({ "world": "Sablemoor",
      "accounts": [ { "email": "a@example.org", "password": "pw", "sessionKey": "k",
        "characters": [ { "name": "Ives Thornbury", "start": [200, 200, 7] } ] } ],
      "types": [ { "id": 100, "kind": "ground" }, { "id": 106, "kind": "item" }, { "id": 3300, "kind": "upgradeable" } ],
      "inventory": [ { "slot": 6, "id": 3300 } ], %1 })";
    // The one imbuement the cases can name, with id 11. It is written as a member of the "imbuing"
    // object and put into the blocks through their own %1. The line break inside the raw string
    // ends up in the JSON, where it counts as blank space.
    const QString imbuement = R"("imbuements": [ { "id": 11, "name": "Basic Keenness", "category": "Keenness",
        "duration": 60 } ])";
    struct TCase {
        // One whole member of the world object, key included, such as "worldType": 5.
        QString block;
        // Part of the expected message, searched for anywhere in the text thrown.
        const char* complaint;
    };
    // Each imbuing block misses in one place what the base offers: slot 5 where only slot 6 is
    // filled, imbuement 12 where only 11 is listed, type 107 where 106 is known. The block with
    // 107 also has no "objects", and yet the unknown type must be the complaint, which pins that
    // it is reported ahead of the missing object. The blessings event fails because the world has
    // no "blessings" of its own beside it.
    const std::vector<TCase> cases {
        { QString(R"("imbuing": { "id": 106, %1, "objects": [ { "slot": 5, "imbuements": [ { "id": 0 } ] } ] })")
                .arg(imbuement),
            "slot 5 is not worn" },
        { QString(R"("imbuing": { "id": 106, %1, "objects": [ { "slot": 6, "imbuements": [ { "id": 12 } ] } ] })")
                .arg(imbuement),
            "unknown imbuement 12" },
        { QString(R"("imbuing": { "id": 106, %1 })").arg(imbuement), "no imbued object" },
        { QString(R"("imbuing": { "id": 107, %1 })").arg(imbuement), "(107) is not among the types" },
        { R"("blessings": { "blessings": [ { "blessing": 3 } ] })", "3 is not a blessing" },
        { R"("events": [ { "do": "blessings", "after": 10 } ])", "needs the world's \"blessings\"" },
        { R"("worldType": 5)", "\"worldType\" is 5" },
    };
    for (const TCase& entry : cases) {
        try {
            // The blocks had their own %1 filled when the table was built, so this arg has just
            // the base's place left to fill. It returns a new string and leaves base unchanged for
            // the next entry.
            TTestWorldDescription::fromJson(base.arg(entry.block).toUtf8());
            // The block is enough to find the entry, as the rest of the document is the same for
            // all of them. The failure is recorded and the loop goes on.
            ADD_FAILURE() << "accepted: " << entry.block.toStdString();
        } catch (const std::runtime_error& error) {
            // Guards against a refusal for another reason, for instance a block that is not valid
            // JSON once it stands inside the base. The message actually thrown is printed, which
            // shows which check came first.
            EXPECT_NE(std::string(error.what()).find(entry.complaint), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace quarn::testworld::test
