/*
 * Tests the game-data checker by writing a MiniWorld to a temporary folder, running checkGameData
 * on it and comparing the faults with what each case expects. The sound MiniWorld must give no
 * fault at all. Each FaultCase makes one change through setLine, insertLine or its own lambda and
 * expects exactly one fault with a given file, line and message fragment. Other tests call
 * ruleLineFaults on single lines, and one compares it with the game's own rule reader over random
 * lines, so that a line the game reads with a fault never passes the checker.
 */
#include "check/datacheck.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "app/mini_world.hpp"
#include "rules/lines.hpp"
#include "world/datafile.hpp"

namespace marrowick {
namespace {

using ::testing::HasSubstr;
using testing::MiniWorld;
using testing::TempFolder;

// Each call writes the world to a fresh TempFolder, so no two checks share files; the folder lives
// until checkGameData has returned its faults.
FaultList check(const MiniWorld& world) {
    TempFolder folder;
    world.writeTo(folder);
    return checkGameData(GameFolder(folder.path()));
}

std::string describe(const FaultList& faults) {
    std::string out;
    // One "file:line: message" row per fault, used only as extra text on failed assertions; an
    // empty list gives an empty string.
    for (const DataFault& f : faults)
        out += f.file + ":" + std::to_string(f.line) + ": " + f.message + "\n";
    return out;
}

TEST(DataCheck, TheMiniWorldIsSound) {
    const FaultList faults = check(MiniWorld());
    EXPECT_TRUE(faults.empty()) << describe(faults);
}

TEST(DataCheck, ScrambledTablesAreReadAsTheGameReadsThem) {
    MiniWorld world;
    auto& items = world.files[MiniWorld::items];
    items[2] = "loc:-5/nm1:everything/nou=all/";  // no "nm3:"
    // The loop starts at 1, so the header is left out of the scrambling and is then set to the
    // marker line.
    for (std::size_t i = 1; i < items.size(); ++i) items[i] = scrambleLine(items[i]);
    items[0] = "ENCRYPTED";
    const FaultList faults = check(world);
    // One fault that names "nm3:" shows the checker read the scrambled line as its plain text, not
    // as noise.
    ASSERT_EQ(faults.size(), 1u) << describe(faults);
    EXPECT_EQ(faults[0].file, "Quindles\\data\\items.dat");
    EXPECT_EQ(faults[0].line, 3);
    EXPECT_THAT(faults[0].message, HasSubstr("\"nm3:\""));
}

// One change to the sound world and the one fault it must bring.
struct FaultCase {
    // Printed by PrintTo and used as the test-name suffix, so it must stay a valid test name and
    // differ from every other case's name.
    const char* name;
    // Applied to a fresh sound MiniWorld before the check.
    std::function<void(MiniWorld&)> change;
    const char* file;
    // The 1-based line of the fault; 0 for a fault of the whole file, such as a missing end line.
    int line;
    // Only needs to be a part of the fault message, matched with HasSubstr.
    const char* message;
};

// Found by googletest through argument lookup, so a failing case prints its name and not the bytes
// of the std::function.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class OneFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(OneFault, IsFoundWithItsFileAndLine) {
    MiniWorld world;
    GetParam().change(world);
    const FaultList faults = check(world);
    ASSERT_EQ(faults.size(), 1u) << describe(faults);
    EXPECT_EQ(faults[0].file, GetParam().file);
    EXPECT_EQ(faults[0].line, GetParam().line);
    EXPECT_THAT(faults[0].message, HasSubstr(GetParam().message));
}

auto setLine(const char* file, std::size_t index, std::string line) {
    return [=](MiniWorld& w) { w.files[file].at(index) = line; };
}

auto insertLine(const char* file, std::size_t index, std::string line) {
    return [=](MiniWorld& w) {
        auto& lines = w.files[file];
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index), line);
    };
}

// The paths are expected with backslashes, as the checker reports them.
const char* const kItems = "Quindles\\data\\items.dat";
const char* const kRooms = "Quindles\\data\\rooms.dat";
const char* const kCommands = "Quindles\\data\\commands.dat";
const char* const kBefore = "Quindles\\data\\beforecom.dat";
const char* const kInitial = "Quindles\\data\\initial.dat";
const char* const kWords = "Quindles\\data\\WordID.dat";
const char* const kVerbs = "Quindles\\data\\verbs.dat";

// Cases on the records of items.dat and rooms.dat; the sound world has 3 rooms, so room 4, 7 or 9
// is past them.
INSTANTIATE_TEST_SUITE_P(
    Records, OneFault,
    ::testing::Values(
        FaultCase{"ItemWithoutLocation", setLine(MiniWorld::items, 3, "nm1:a key/nm3:the key/"),
                  kItems, 4, "no \"loc:\" field"},
        FaultCase{"FieldWithoutClosingSlash",
                  setLine(MiniWorld::items, 3, "loc:2/nm1:a key/nm3:the key"), kItems, 4,
                  "the field \"nm3:\" has no closing \"/\""},
        FaultCase{"EmptyItemRecord", setLine(MiniWorld::items, 4, ""), kItems, 5,
                  "empty item record"},
        FaultCase{"GoToPastTheRooms",
                  setLine(MiniWorld::items, 6, "loc:3/nm1:a box/nm3:the box/gtl:4/"), kItems, 7,
                  "\"gtl:\" leads to room 4, past the 3 rooms"},
        FaultCase{
            "RoomWithoutName",
            setLine(MiniWorld::rooms, 3, "rm:03/dsc:A cellar./exs:000200000000000000000000/shw:1/"),
            kRooms, 4, "no \"nme:\" field"},
        FaultCase{"RoomNumberOutOfPlace",
                  setLine(MiniWorld::rooms, 3,
                          "rm:04/dsc:A cellar./nme:Cellar/exs:000200000000000000000000/shw:1/"),
                  kRooms, 4, "is room 3 of the file but says \"rm:04\""},
        FaultCase{"RoomWithoutFixedStart",
                  setLine(MiniWorld::rooms, 3,
                          "rm:3/dsc:A cellar./nme:Cellar/exs:000200000000000000000000/shw:1/"),
                  kRooms, 4, "does not begin as a room record must"},
        FaultCase{"ExitPastTheRooms",
                  setLine(MiniWorld::rooms, 3,
                          "rm:03/dsc:A cellar./nme:Cellar/exs:000200000700000000000000/shw:1/"),
                  kRooms, 4, "leads up to room 7, past the 3 rooms"},
        FaultCase{"AlternativeExitPastTheRooms",
                  setLine(MiniWorld::rooms, 3,
                          "rm:03/dsc:A cellar./nme:Cellar/exs:000200000000000000000000/shw:1/"
                          "ae2:000000000000000000000009/"),
                  kRooms, 4, "\"ae2:\" leads out to room 9"},
        FaultCase{"ShortExits",
                  setLine(MiniWorld::rooms, 3, "rm:03/dsc:A cellar./nme:Cellar/exs:0002/shw:1/"),
                  kRooms, 4, "has 4 characters instead of 24"},
        FaultCase{
            "NameWithAComma",
            setLine(MiniWorld::rooms, 3,
                    "rm:03/dsc:A cellar./nme:Cellar, dark/exs:000200000000000000000000/shw:1/"),
            kRooms, 4, "holds a comma"}),
    [](const auto& info) { return std::string(info.param.name); });

// Cases on rule lines of commands.dat and beforecom.dat; the counts in the messages are the sound
// world's 6 items and 3 rooms.
INSTANTIATE_TEST_SUITE_P(
    RuleLanguage, OneFault,
    ::testing::Values(
        FaultCase{"ComparisonWithoutOperator",
                  setLine(MiniWorld::beforecom, 1, "con:0+3/adt:Cold./"), kBefore, 2,
                  "has neither \"=\" nor \"x\""},
        FaultCase{"ConditionTargetBelowMinusTwo",
                  setLine(MiniWorld::beforecom, 1, "con:-3=3/adt:Cold./"), kBefore, 2,
                  "target below -2"},
        FaultCase{"PlaceWordWithARoomTarget",
                  setLine(MiniWorld::beforecom, 1, "con:0=rm/adt:Cold./"), kBefore, 2,
                  "uses \"rm\" with a target that is not an item"},
        FaultCase{"ConditionOnAMissingItem", setLine(MiniWorld::beforecom, 1, "con:7=0/adt:Cold./"),
                  kBefore, 2, "item 7, past the 6 items"},
        FaultCase{"ChangeWithoutEquals", insertLine(MiniWorld::commands, 3, "101004/chg:1x0/"),
                  kCommands, 4, "has no \"=\""},
        FaultCase{"EmptyChangeList", insertLine(MiniWorld::commands, 3, "101004/chg:/"), kCommands,
                  4, "the change list is empty"},
        FaultCase{"ChangeTargetBelowMinusOne",
                  insertLine(MiniWorld::commands, 3, "101004/chg:-2=1/"), kCommands, 4,
                  "target below -1"},
        FaultCase{"ChangeMovesPastTheRooms",
                  insertLine(MiniWorld::commands, 3, "101004/txt:Off I go./chg:0=9/"), kCommands, 4,
                  "moves the player to room 9, past the 3 rooms"},
        FaultCase{"PerTurnChangeMovesPastTheRooms",
                  setLine(MiniWorld::beforecom, 1, "con:0=3/chg:1=0:0=4/"), kBefore, 2,
                  "moves the player to room 4"},
        FaultCase{"PlaceWordAsRoom", insertLine(MiniWorld::commands, 3, "101004/chg:0=ri/"),
                  kCommands, 4, "uses \"ri\" with a target that is not an item"},
        FaultCase{"VisitTestPastTheRooms", setLine(MiniWorld::beforecom, 1, "rbtx7/adt:Cold./"),
                  kBefore, 2, "\"rbtx\" tests room 7"},
        FaultCase{"MalformedCommandCode", insertLine(MiniWorld::commands, 3, "10100/txt:Hm./"),
                  kCommands, 4, "has 5 digits"},
        FaultCase{"WildcardNotFirst", insertLine(MiniWorld::commands, 3, "101004:101any/txt:Hm./"),
                  kCommands, 4, "only as the first code"},
        FaultCase{"RuleWithoutPattern", insertLine(MiniWorld::commands, 3, "/txt:Hm./"), kCommands,
                  4, "no command pattern"},
        FaultCase{"RuleLeftOpen", insertLine(MiniWorld::commands, 3, "101004/txt:Hm."), kCommands,
                  4, "the field \"txt:\" has no closing \"/\""},
        // The rule "402" of "win": with "win" and "jump" gone, group 4 ends at 401.
        FaultCase{"RuleOfAVerbNoLongerListed",
                  [](MiniWorld& w) {
                      auto& v = w.files[MiniWorld::verbs];
                      v.erase(std::find(v.begin(), v.end(), "win"));
                      v.erase(std::find(v.begin(), v.end(), "jump"));
                  },
                  kCommands, 5, "the code \"402\" has the verb code 402, which no verb"},
        FaultCase{"WildcardOfAVerbNotListed", insertLine(MiniWorld::commands, 3, "202any/txt:Hm./"),
                  kCommands, 4, "the code \"202any\" has the verb code 202, which no verb"},
        // The statue stays in the hall: without a condition the rule answers from the cellar.
        FaultCase{"RuleForAThingThatStaysInOneRoomAnswersEverywhere",
                  insertLine(MiniWorld::commands, 3, "101003:102005/con:4=2/txt:It is heavy./"),
                  kCommands, 4,
                  "item 5 (a statue), which stays in room 2, in every room; give "
                  "it the condition \"0=2\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Cases where one file disagrees with another, or a list misses its end or runs past its size.
INSTANTIATE_TEST_SUITE_P(
    FilesAndTables, OneFault,
    ::testing::Values(
        FaultCase{"InitialCountsDifferFromTheItems",
                  [](MiniWorld& w) {
                      w.files[MiniWorld::items].insert(w.files[MiniWorld::items].end() - 1,
                                                       "loc:3/nm1:a cup/nm3:the cup/");
                  },
                  kInitial, 5, "gives 6 items; items.dat has 7"},
        FaultCase{"InitialCountsDifferFromTheRooms",
                  [](MiniWorld& w) {
                      w.files[MiniWorld::rooms].insert(
                          w.files[MiniWorld::rooms].end() - 1,
                          "rm:04/dsc:Attic./nme:Attic/exs:000000000000000000000000/shw:0/");
                  },
                  kInitial, 52, "gives 3 rooms; rooms.dat has 4"},
        FaultCase{"InitialRoomPastTheRooms", setLine(MiniWorld::initial, 2, " 7 "), kInitial, 3,
                  "the game begins in room 7, past the 3 rooms"},
        FaultCase{"NoEndLine", [](MiniWorld& w) { w.files[MiniWorld::rooms].pop_back(); }, kRooms,
                  0, "no end line \"rm:00\""},
        FaultCase{"WordListWithoutEnd", [](MiniWorld& w) { w.files[MiniWorld::words].pop_back(); },
                  kWords, 0, "no line \"*end\""},
        FaultCase{"VerbListPast500Lines",
                  [](MiniWorld& w) {
                      // 501 lines before "*end", one more than the list holds.
                      auto& v = w.files[MiniWorld::verbs];
                      v.insert(v.end() - 1, 501 - (v.size() - 1), "+take");
                  },
                  kVerbs, 502, "after more than 500 lines"},
        FaultCase{"NoEmptyThirdVerbOfGroupOne", setLine(MiniWorld::verbs, 5, "throw"), kVerbs, 0,
                  "no empty verb"},
        FaultCase{"EmptyVerbInTheWrongPlace", insertLine(MiniWorld::verbs, 4, ""), kVerbs, 5,
                  "gives the code 102"}),
    [](const auto& info) { return std::string(info.param.name); });

// A rule about a thing that stays in one room needs no room condition when it tests the
// thing itself, when the thing can be carried, or when some rule moves it.
TEST(DataCheck, RulesForThingsThatMoveOrAreTestedAreSound) {
    // Each group is inserted as one block; the last pairs the statue rule with a rule whose change
    // "5=3" moves the statue.
    const std::vector<std::vector<std::string>> extraRules = {
        {"102005/con:0=2/txt:It is heavy./"},
        {"102005/con:0x3/txt:It is heavy./"},
        {"102005/con:5x-4/txt:It is heavy./"},
        {"102004/txt:It is a key./"},
        {"102005/txt:It is heavy./", "401005/chg:5=3/txt:It rolls away./"},
    };
    for (const auto& rules : extraRules) {
        MiniWorld world;
        auto& lines = world.files[MiniWorld::commands];
        // Inserted at index 3, the same place the OneFault command cases use, so only the rule
        // differs.
        lines.insert(lines.begin() + 3, rules.begin(), rules.end());
        // The first rule of the group names the failing case.
        EXPECT_THAT(check(world), ::testing::IsEmpty()) << rules[0];
    }
}

TEST(DataCheck, TablesPastTheirSizesAreReportedOnceAtTheFirstLineTooMany) {
    MiniWorld world;
    auto& rules = world.files[MiniWorld::beforecom];
    // The 200 rules go before the last line; with the rule the sound world already has, there are
    // 201 rules.
    rules.insert(rules.end() - 1, 200, "con:0=2/adt:Warm./");
    rules.insert(rules.begin() + 1, "* comments do not count");
    const FaultList faults = check(world);
    ASSERT_EQ(faults.size(), 1u) << describe(faults);
    EXPECT_EQ(faults[0].file, kBefore);
    EXPECT_EQ(faults[0].line, 203);  // header, comment, 200 rules, then the 201st
    EXPECT_THAT(faults[0].message, HasSubstr("more than 200 per-turn rules"));
}

TEST(DataCheck, AWordListOf500LinesBeforeItsEndIsSound) {
    MiniWorld world;
    auto& words = world.files[MiniWorld::words];
    // Exactly 500 lines before "*end", the most allowed; paired with VerbListPast500Lines, this
    // pins the limit at 500 itself.
    words.insert(words.end() - 1, 500 - (words.size() - 1), "+lantern");
    ASSERT_EQ(words.size(), 501u);
    const FaultList faults = check(world);
    EXPECT_TRUE(faults.empty()) << describe(faults);
}

TEST(DataCheck, MissingFilesAreFaults) {
    TempFolder folder;
    // An empty folder: each of the seven data files must get a "cannot be read" fault. Other
    // faults that follow from the missing files are filtered out.
    const FaultList faults = checkGameData(GameFolder(folder.path()));
    std::vector<std::string> files;
    for (const DataFault& f : faults)
        if (f.message.starts_with("the file cannot be read")) files.push_back(f.file);
    EXPECT_THAT(files, ::testing::UnorderedElementsAre(kItems, kRooms, kCommands, kBefore, kInitial,
                                                       kWords, kVerbs));
}

TEST(DataCheck, EveryFaultOfALineIsListed) {
    // The same 5 items and 3 rooms as the World in the random test below; the third count is left
    // empty.
    const DataCounts counts{5, 3, std::nullopt};
    // One line holding five faults; ElementsAre also fixes their order: the unclosed field first,
    // then the conditions, then the changes, left to right.
    const auto faults =
        ruleLineFaults("101001/con:0=rm:9=1/chg:0=7:8=0/txt:Hm.", RuleFile::commands, counts);
    EXPECT_THAT(faults, ::testing::ElementsAre(HasSubstr("\"txt:\" has no closing"),
                                               HasSubstr("\"0=rm\""), HasSubstr("item 9"),
                                               HasSubstr("room 7"), HasSubstr("item 8")));
}

TEST(DataCheck, SoundRuleLinesPass) {
    const DataCounts counts{5, 3, std::nullopt};
    // Sound forms: two codes, a wildcard, "0" as no condition, place words, negative targets and
    // "rbtx" within the rooms.
    for (const char* line :
         {"101001:201001/txt:Ok./", "101any/con:0/txt:Ok./", "20400103hre/chg:1=rm:0=2/",
          "301005/con:5=ri:-1x3:-2=4/chg:5=1:3=ri/sco:-2/ret:4/prn:+3/", "101001/rbtx3/txt:a/"})
        EXPECT_THAT(ruleLineFaults(line, RuleFile::commands, counts), ::testing::IsEmpty()) << line;
    // A per-turn line needs no command pattern, unlike a line of commands.dat.
    EXPECT_THAT(ruleLineFaults("con:3x-99/at:2/ext:More./", RuleFile::perTurn, counts),
                ::testing::IsEmpty());
}

// Every line the game reads with a fault must be a line the checker reports, or the
// checker would pass data that the game skips. Lines are built from pieces near the
// edges of the language: blanks, case, signs, missing operators, words in number places.
TEST(DataCheck, FindsEveryLineTheGameReadsWithAFault) {
    const DataCounts counts{5, 3, std::nullopt};
    // The game's World is given the same 3 rooms and 5 items as counts, so both readers judge a
    // line against the same sizes.
    World world;
    world.roomCount = 3;
    world.roomRecords = {"rm:01/", "rm:02/", "rm:03/"};
    world.itemCount = 5;
    const std::vector<std::string> conditions = {
        "",           "con:0/",         "con: 0/",   "con:0 /",   "con:1=rm/", "con:1= rm/",
        "con:0=rm/",  "con:0= rm/",     "con:-3=1/", "con:-2=4/", "con:3X5/",  "con:3+5/",
        "con:201=0/", "con:2=in:1xri/", "con:x=1/",  "con:/",     "con:1=1:/", "con:-1=ri/"};
    const std::vector<std::string> changes = {
        "",           "chg:/",    "chg: /",        "chg:1=rm/", "chg:0=rm/", "chg:0= rm/",
        "chg:0=in/",  "chg:0=2/", "chg:0=0/",      "chg:-1=0/", "chg:-2=1/", "chg:1x0/",
        "chg:201=1/", "chg:0=9/", "chg:1=ri:2=3/", "chg:-1=4/"};
    const std::vector<std::string> others = {"",         "rbt:2/",  "rbt:-1/", "rbtx250/",
                                             "prn:3/",   "prn:+2/", "prn:-4/", "prn:999/",
                                             "txt:Hm./", "ret:0/"};
    // A fixed seed makes the 4000 lines the same on every run, so a failure can be repeated.
    std::mt19937 random(13);
    int faultyLines = 0;
    for (int i = 0; i < 4000; ++i) {
        // Each piece list starts with an empty piece, so lines also lack some of the fields.
        const std::string line = conditions[random() % conditions.size()] +
                                 changes[random() % changes.size()] +
                                 others[random() % others.size()] + "adt:x/";
        // The game's reader decides which lines are faulty; lines it accepts are skipped, since
        // the checker may report more than the game does.
        const auto gameFault = rules::ruleLineFault(world, rules::readRuleLine(line));
        if (!gameFault) continue;
        ++faultyLines;
        EXPECT_THAT(ruleLineFaults(line, RuleFile::perTurn, counts),
                    ::testing::Not(::testing::IsEmpty()))
            << line << ": the game reads " << *gameFault;
    }
    // Guards the test itself: if the pieces stop producing faulty lines, the loop above would
    // check almost nothing.
    EXPECT_GT(faultyLines, 1000);
}

TEST(DataCheck, ReadsRuleListsAsTheGameDoes) {
    const DataCounts counts{5, 3, std::nullopt};
    struct Case {
        const char* line;
        // Each case expects either exactly one fault with this text or none.
        const char* fault;  // nullptr: sound
    } cases[] = {
        // The game takes only "0" itself as no conditions; " 0" is a comparison without
        // an operator.
        {"con: 0/adt:x/", "has neither \"=\" nor \"x\""},
        // The place words are read as written: " rm" is a number, so the target may be
        // the player's room.
        {"con:0= rm/adt:x/", nullptr},
        {"chg:0=in/adt:x/", "uses \"in\" with a target that is not an item"},
        {"con:201=0/adt:x/", "item 201, which cannot exist"},
        {"prn:-4/adt:x/", "item -4, which cannot exist"},
    };
    for (const Case& c : cases) {
        // Puts the line into any failure message of this pass of the loop.
        SCOPED_TRACE(c.line);
        const auto faults = ruleLineFaults(c.line, RuleFile::perTurn, counts);
        if (c.fault)
            EXPECT_THAT(faults, ::testing::ElementsAre(HasSubstr(c.fault)));
        else
            EXPECT_THAT(faults, ::testing::IsEmpty());
    }
}

}  // namespace
}  // namespace marrowick
