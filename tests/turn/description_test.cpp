/*
 * Tests how Game::describeRoom builds the room text, the exits sentence, the items sentence and
 * the whole description from the world's room and item records. It also tests how describeRoom
 * updates visits, item knowledge and the score. The fixture builds a Game on a folder that does
 * not exist and fills World's records in memory through setRooms, setRoom and addItem. Room 2 is
 * current, room 1 is the room last left, and room 2 has one exit, north to room 3. Each test
 * changes a record or field, calls describe, and checks what describeRoom set.
 */
#include <gtest/gtest.h>

#include "support/recording_effects.hpp"
#include "turn/game.hpp"
#include "world/names.hpp"

namespace marrowick {
namespace {

using testing::RecordingEffects;

// Twelve two-digit exits in the order north, south, east, west, up, down,
// north-east, north-west, south-east, south-west, in, out.
Text exits(std::initializer_list<std::pair<int, int>> directionRoom) {
    // Index 0 is unused, so directions 1 to 12 index the array directly, and directions not given
    // stay 0. For example, exits({{1, 3}}) gives "03" followed by eleven "00".
    int target[13] = {};
    for (auto [d, r] : directionRoom) target[d] = r;
    Text s;
    for (int d = 1; d <= 12; ++d) s += (target[d] < 10 ? "0" : "") + std::to_string(target[d]);
    return s;
}

class Description : public ::testing::Test {
  protected:
    RecordingEffects effects;
    // No file is read from this folder; the tests fill the records in memory instead.
    Game game{GameFolder("/nonexistent"), effects};
    World& world = game.world;

    void SetUp() override {
        setRooms({"rm:01/dsc:Prologue./nme:Start/exs:" + exits({}) + "/shw:0/",
                  "rm:02/dsc:A square./nme:Square/exs:" + exits({{1, 3}}) + "/shw:1/",
                  "rm:03/dsc:A lane./nme:Lane/exs:" + exits({}) + "/shw:1/"});
        world.currentRoom = 2;
        world.previousRoom = 1;
    }

    void setRooms(std::vector<Text> rooms) {
        world.roomRecords = std::move(rooms);
        // roomCount must match the record count, because room numbers outside 1 to roomCount have
        // no record; the critical-error test below relies on this.
        world.roomCount = static_cast<std::int16_t>(world.roomRecords.size());
    }
    // Rooms are numbered from 1, while roomRecords is indexed from 0.
    void setRoom(int n, const Text& record) { world.roomRecords.set(n - 1, record); }
    // Gives the item the next number after itemCount. known defaults to -1, which the scoring test
    // shows describeRoom changes the first time the item is noticed. hidden is set when the record
    // has an "hid:1" field.
    int addItem(const Text& record, int location, int known = -1) {
        world.itemRecords.push_back(record);
        int n = ++world.itemCount;
        world.itemLocation[n] = static_cast<std::int16_t>(location);
        world.itemKnown[n] = static_cast<std::int16_t>(known);
        world.itemHidden[n] = record.find("hid:1") != npos;
        return n;
    }
    Text describe() {
        game.describeRoom();
        return game.description;
    }
};

TEST_F(Description, ExitSentences) {
    struct Case {
        Text exs;
        int previous;
        Text sentence;
    } cases[] = {
        {exits({}), 1, "There are no obvious exits from here."},
        {exits({{1, 3}}), 1, "I can go !inorthi!."},
        {exits({{1, 3}, {4, 3}}), 1, "I can go !inorthi! or !iwesti!."},
        {exits({{1, 3}, {3, 3}, {6, 3}}), 1, "I can go !inorthi!, !ieasti! or !idowni!."},
        // Ways back come last; all directions leading back are named so.
        {exits({{1, 3}, {2, 1}, {10, 3}}), 3,
         "I can go !isouthi!, !iback northi! or !iback south-westi!."},
        // In and out are named like the others; a way back through them is just "back".
        {exits({{11, 3}, {2, 1}}), 3, "I can go !isouthi! or !ibacki!."},
        {exits({{12, 1}}), 3, "I can go !iouti!."},
        {exits({{11, 4}, {2, 1}, {12, 5}}), 3, "I can go !isouthi!, !iini! or !iouti!."},
        // When a named direction leads back, "in" gives no extra "back" and is not named.
        {exits({{11, 3}, {1, 3}}), 3, "I can go !iback northi!."},
    };
    for (const auto& c : cases) {
        // Each case replaces room 2's record and also checks that the sentence stands in the
        // description as a paragraph after a "!p" mark.
        setRoom(2, "rm:02/dsc:A square./nme:Square/exs:" + c.exs + "/shw:1/");
        world.previousRoom = static_cast<std::int16_t>(c.previous);
        Text d = describe();
        EXPECT_EQ(game.exitsSentence, c.sentence) << c.exs;
        EXPECT_NE(d.find("!p" + c.sentence), npos);
    }
    setRoom(2, "rm:02/dsc:A square./nme:Square/exs:" + exits({{1, 3}}) + "/shw:0/");
    // With shw:0 the description has no exits sentence, only the room text and the items sentence.
    EXPECT_EQ(describe(), "A square.!pThere is nothing of interest here.");
}

TEST_F(Description, ExitsFieldsShortOrNotNumbers) {
    // From "0300x2", north is 3 and south is 0, east's "x2" reads as 0, and the directions missing
    // from the short field are 0 as well.
    setRoom(2, "rm:02/dsc:A square./nme:Square/exs:0300x2/shw:1/");
    describe();
    EXPECT_EQ(game.exitTarget[1], 3);
    EXPECT_EQ(game.exitTarget[3], 0);  // "x2" is no number
    EXPECT_EQ(game.exitTarget[12], 0);
    EXPECT_EQ(game.exitsSentence, "I can go !inorthi!.");
}

TEST_F(Description, TheFourOpeningsOfTheItemsSentence) {
    const int lamp = addItem("loc:2/nm1:a lamp/nm3:the../", 2);
    const int apple = addItem("loc:2/nm1:an apple/nm3:the../", 2);
    const int bread = addItem("loc:2/nm1:some bread/nm2:the fresh bread/nm3:the../", 2);
    // Before the first description the sentence is still empty.
    EXPECT_EQ(game.itemsSentence, "");
    describe();
    EXPECT_EQ(game.itemsSentence, "I notice !ia lampi!, !ian applei! and !isome breadi!.");
    world.itemKnown[lamp] = 1;
    describe();
    EXPECT_EQ(game.itemsSentence,
              "I can see !ithe lampi!. I also notice !ian applei! and !isome breadi!.");
    world.itemKnown[apple] = world.itemKnown[bread] = 1;
    describe();
    EXPECT_EQ(game.itemsSentence,
              "I can only see !ithe lampi!, !ithe applei! and !ithe fresh breadi!.");
    world.itemLocation[lamp] = world.itemLocation[apple] = world.itemLocation[bread] = 3;
    describe();
    EXPECT_EQ(game.itemsSentence, "There is nothing of interest here.");
}

// The names are read once with the records: a record changed or added after a
// description must show in the next one, and a number past the records has none.
TEST_F(Description, TheItemsSentenceFollowsChangedRecords) {
    const int lamp = addItem("loc:2/nm1:a lamp/nm3:the../", 2, 1);
    describe();
    EXPECT_EQ(game.itemsSentence, "I can only see !ithe lampi!.");
    // The record at index lamp is the lamp's record, so replacing it changes the next sentence.
    world.itemRecords.set(lamp, "loc:2/nm1:a brass lamp/nm3:the../");
    describe();
    EXPECT_EQ(game.itemsSentence, "I can only see !ithe brass lampi!.");
    const int key = addItem("loc:2/nm1:a key/nm2:your key/nm3:the../", 2, 1);
    describe();
    EXPECT_EQ(game.itemsSentence, "I can only see !ithe brass lampi! and !iyour keyi!.");
    EXPECT_EQ(itemNames(world).definite[key], "your key");
    // Two numbers the item count covers but the records do not.
    world.itemCount = static_cast<std::int16_t>(key + 2);
    world.itemLocation[key + 1] = world.itemLocation[key + 2] = 2;
    world.itemKnown[key + 1] = 1;
    world.itemKnown[key + 2] = 0;
    describe();
    EXPECT_EQ(game.itemsSentence,
              "I can see !ithe brass lampi!, !iyour keyi! and !ithe i!. I also notice !ii!.");
}

TEST_F(Description, NoticingScoresOnceAndHiddenItemsBecomeKnown) {
    const int coin = addItem("loc:2/nm1:a coin/nm3:the../ifs:2/", 2);
    const int gem = addItem("loc:2/nm1:a gem/nm3:the../ifs:1/ifs:3/", 2);
    const int well = addItem("loc:2/nm1:a well/nm3:the../hid:1/ifs:3/", 2);
    const int given = addItem("loc:2/nm1:a map/nm3:the../ifs:1/", 2, 0);  // known from the start
    // The first description raises the score by 6 from the newly noticed items' ifs fields, and
    // the map, known from the start, adds nothing. Coin and gem move from -1 to 0. The hidden well
    // becomes known (1) but stays out of the items sentence.
    describe();
    EXPECT_EQ(world.score, 2 + 1 + 3);
    EXPECT_EQ(world.itemKnown[coin], 0);
    EXPECT_EQ(world.itemKnown[gem], 0);
    EXPECT_EQ(world.itemKnown[well], 1);
    EXPECT_EQ(world.itemKnown[given], 0);
    EXPECT_EQ(game.itemsSentence.find("well"), npos);
    // A second description gives no points for the same items again.
    describe();
    EXPECT_EQ(world.score, 6);
}

TEST_F(Description, RoomTextVisitsAndVariants) {
    setRoom(2, "rm:02/dsc:A square./nme:Square/exs:" + exits({{1, 3}}) +
                   "/shw:0/rbt:The square again./at2:A square at night./ae3:" + exits({{2, 3}}) +
                   "/");
    EXPECT_EQ(world.roomVisit[2], 0);
    // The first visit raises roomVisit from 0 to 1 and shows the dsc text.
    describe();
    EXPECT_EQ(world.roomVisit[2], 1);
    EXPECT_EQ(game.roomText, "A square.");
    world.roomVisit[2] = 2;
    // A visit count of 2 picks the rbt text.
    describe();
    EXPECT_EQ(game.roomText, "The square again.");
    world.roomTextVariant = 2;
    world.exitsVariant = 3;
    // Text variant 2 picks at2, and exits variant 3 picks ae3, whose only exit is south to room 3.
    describe();
    EXPECT_EQ(game.roomText, "A square at night.");
    EXPECT_EQ(game.exitTarget[1], 0);
    EXPECT_EQ(game.exitTarget[2], 3);
    // The fourth exits variant uses the first alternative, which this room lacks.
    world.exitsVariant = 4;
    world.roomTextVariant = 1;
    // With no ae1 field the exits come from exs again, and text variant 1 falls back to the rbt
    // text.
    describe();
    EXPECT_EQ(game.roomText, "The square again.");
    EXPECT_EQ(game.exitTarget[1], 3);
}

TEST_F(Description, RuleTextsAreAddedAroundTheRoomText) {
    world.descriptionAddition = "A bell rings.";
    world.descriptionExtra = "!iSomeone is watching.i!";
    // descriptionAddition joins the room text after a space, and descriptionExtra becomes the last
    // paragraph, after the exits sentence.
    EXPECT_EQ(describe(),
              "A square. A bell rings.!pThere is nothing of interest here.!pI can go "
              "!inorthi!.!p!iSomeone is watching.i!");
}

TEST_F(Description, EnteringMarksTheRoomLeft) {
    world.previousRoom = 3;
    // enterRoom gives the room left (previousRoom 3) visit 2 and the current room visit 1, and
    // sets the picture to the current room's number.
    game.enterRoom();
    EXPECT_EQ(world.roomVisit[3], 2);
    EXPECT_EQ(world.roomVisit[2], 1);
    EXPECT_EQ(game.roomPicture, 2);
}

TEST_F(Description, ARoomWithoutARecordIsTheCriticalError) {
    // Rooms 4, 0, -5 and 150 lie outside 1 to roomCount (3). Each gets its own Game and log, so
    // the log must hold exactly one criticalError, and the game must be stopped.
    for (int room : {4, 0, -5, 150}) {
        RecordingEffects local;
        Game g(GameFolder("/nonexistent"), local);
        g.world.roomRecords = world.roomRecords;
        g.world.roomCount = world.roomCount;
        g.world.currentRoom = static_cast<std::int16_t>(room);
        g.describeRoom();
        EXPECT_EQ(local.events, std::vector<std::string>{"criticalError"}) << room;
        EXPECT_TRUE(g.gameStopped);
    }
}

TEST_F(Description, ItemNames) {
    // An nm3 of "the.." builds the definite name from nm1, swapping its article whatever its case
    // ("Some oil", "THE..") or adding "the" when there is none ("gold"). An nm2 field, when
    // present, is the definite name. objectName uses nm3 itself when it is not "the..", as tea's
    // "it" shows.
    const int lamp = addItem("nm1:a lamp/nm3:the../", 2);
    const int owl = addItem("nm1:an owl/nm3:the owl/", 2);
    const int oil = addItem("nm1:Some oil/nm3:THE../", 2);
    const int tea = addItem("nm1:tea/nm2:my tea/nm3:it/", 2);
    const int gold = addItem("nm1:gold/nm3:the../", 2);
    EXPECT_EQ(definiteName(world, lamp), "the lamp");
    EXPECT_EQ(definiteName(world, owl), "the owl");
    EXPECT_EQ(definiteName(world, oil), "the oil");
    EXPECT_EQ(definiteName(world, tea), "my tea");
    EXPECT_EQ(definiteName(world, gold), "the gold");
    EXPECT_EQ(objectName(world, oil), "the oil");
    EXPECT_EQ(objectName(world, tea), "it");
    EXPECT_EQ(indefiniteName(world, owl), "an owl");
}

}  // namespace
}  // namespace marrowick
