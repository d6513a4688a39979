// One typed command through the whole turn, and the set-up of a game (from the files,
// and from a copy of a game set up before), on a world at the fixed maximum sizes that
// the benchmark writes itself.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "parser/list_limits.hpp"
#include "play/play.hpp"
#include "support/temp_folder.hpp"
#include "turn/game.hpp"

namespace marrowick {
namespace {

// These sizes also bound the loops that write the data: kItems and kRooms set the item, room and
// initial-state lines, and the two rule counts set how many lines commandRules() and
// perTurnRules() write.
constexpr int kItems = 200;
constexpr int kRooms = 31;
constexpr int kCommandRules = 2000;
constexpr int kPerTurnRules = 200;

// Made-up words of three syllables, all different for numbers below 1728.
std::string word(int n, const char* ending) {
    static const char* const syllables[] = {"ba", "ke", "mi", "lo", "ru", "sa",
                                            "te", "vi", "no", "pe", "da", "fu"};
    // Reads n as three base-12 digits, lowest first: n = 30 gives syllables 6, 2 and 0, "te" +
    // "mi" + "ba", so noun(30) is "temibam". Numbers 1728 apart give the same word.
    return std::string(syllables[n % 12]) + syllables[(n / 12) % 12] + syllables[(n / 144) % 12] +
           ending;
}
std::string noun(int item) {
    // Item 2 takes the word "all" as its noun. Every other noun ends in "m", which no adjective
    // ("ish") or filler form ("ms") shares.
    return item == 2 ? "all" : word(item, "m");
}
std::string adjective(int item) {
    return word(item, "ish");
}
std::string twoDigits(int n) {
    // Room numbers for the rules and exits: 7 gives "07", 31 stays "31".
    return (n < 10 ? "0" : "") + std::to_string(n);
}
std::string threeDigits(int n) {
    // Item numbers in rule keys: 7 gives "007", 42 gives "042", 200 stays "200".
    return std::string(n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n);
}

// Items lie in rooms 2 to 31 in turn, so every room holds six or seven of them.
int roomOf(int item) {
    // Item 1 lands in room 3, item 29 in room 31 and item 30 back in room 2. Items 30, 60 and 90,
    // which the turn benchmarks name, all lie in room 2.
    return 2 + item % 30;
}

// Placed first in the word list, under its "*vb" heading.
const std::vector<std::string> kVerbs = {
    "take", "drop", "examine",    "look",  "inventory", "score", "load",  "save",
    "quit", "map",  "dictionary", "wave",  "go",        "north", "south", "east",
    "west", "up",   "down",       "enter", "exit",      "back",  "open",  "close",
    "push", "pull", "read",       "eat",   "give",      "put",   "wear",  "remove"};

std::vector<std::string> wordList() {
    std::vector<std::string> lines = {"*vb"};
    lines.insert(lines.end(), kVerbs.begin(), kVerbs.end());
    // The other word classes follow, each after a heading that starts with "*". The last heading,
    // "*n", opens the nouns that the next loop adds.
    for (const char* l :
         {"*prep", "in",     "on",   "at",   "to",   "with",    "under",  "into",  "from",
          "of",    "behind", "*det", "the",  "a",    "an",      "some",   "*conj", "and",
          "then",  "*pron",  "it",   "them", "*adv", "quickly", "slowly", "*n"})
        lines.push_back(l);
    // Nouns and then adjectives of items 1 to 200, one line each, in item order.
    for (int item = 1; item <= kItems; ++item) lines.push_back(noun(item));
    lines.push_back("*adj");
    for (int item = 1; item <= kItems; ++item) lines.push_back(adjective(item));
    // Further forms fill the list to its size, after the nouns they belong to.
    lines.push_back("*n");
    lines.push_back("thing");
    // Adds "+" filler forms after "thing", the noun pushed just before, until the list holds
    // kMaxWordListLines lines. "*end" then follows them.
    for (int n = 0; lines.size() < static_cast<std::size_t>(kMaxWordListLines); ++n)
        lines.push_back("+" + word(n, "ms"));
    lines.push_back("*end");
    return lines;
}

std::vector<std::string> verbList() {
    std::vector<std::string> lines;
    const std::vector<std::vector<std::string>> groups = {
        {},
        {"take", "+get", "pick up", "", "+pick"},
        {"drop", "put down", "give", "put"},
        {"examine", "+x", "+look at", "read", "look", "+l", "open", "close", "push", "pull"},
        {"wave", "eat", "wear", "remove"},
        {"go", "run", "enter", "exit", "north", "south", "east", "west", "up", "down", "northeast",
         "northwest", "southeast", "southwest", "back"},
        {},
        {},
        {"inventory", "score", "load", "save", "tips", "quit", "map", "dictionary"},
        {}};
    // Each of the ten groups gets a "*grp" header with its index, 0 to 9, whether or not it holds
    // any verbs.
    for (std::size_t g = 0; g < groups.size(); ++g) {
        lines.push_back("*grp " + std::to_string(g));
        lines.insert(lines.end(), groups[g].begin(), groups[g].end());
    }
    // Filler forms bring the verb list to kMaxVerbListLines lines before "*end". They follow group
    // 9, which is otherwise empty.
    for (int n = 0; lines.size() < static_cast<std::size_t>(kMaxVerbListLines); ++n)
        lines.push_back("+" + word(n, "ize"));
    lines.push_back("*end");
    return lines;
}

std::vector<std::string> items() {
    std::vector<std::string> lines = {"items"};
    for (int item = 1; item <= kItems; ++item) {
        // Each record names the item's room, the same adjective and noun that the word lists hold,
        // "thing" as well, and one examine text. Item 30's record begins "loc:2/".
        std::string r = "loc:" + std::to_string(roomOf(item)) + "/nm1:a " + adjective(item) + " " +
                        noun(item) + "/nm3:the../nou=" + noun(item) +
                        ":nou=thing/adj=" + adjective(item) + "/get:1/exm:It is just an ordinary " +
                        noun(item) + ", a little worn at the edges./";
        // Flags go on every 7th, 11th and 13th item, so an item such as 77 (7 × 11) or 91 (7 × 13)
        // gets two of them.
        if (item % 7 == 0) r += "ifs:1/";
        if (item % 11 == 0) r += "wer:1/";
        if (item % 13 == 0) r += "hid:1/";
        lines.push_back(r);
    }
    lines.push_back("itm:00");
    return lines;
}

std::vector<std::string> rooms() {
    std::vector<std::string> lines = {"rooms"};
    for (int room = 1; room <= kRooms; ++room) {
        // Rooms 2 to 31 form one corridor. North leads to the next room from rooms 2 to 30, and
        // south leads to the one before from rooms 3 to 31. The field is 0 where there is no
        // neighbour, and room 1 gets none.
        const int north = room >= 2 && room < kRooms ? room + 1 : 0;
        const int south = room > 2 ? room - 1 : 0;
        // Twelve two-digit exit fields, north and south first and the rest "00". Room 2 gives
        // "0300" followed by twenty zeros, and room 31 gives "0030" followed by twenty zeros.
        std::string exits = twoDigits(north) + twoDigits(south);
        while (exits.size() < 24) exits += "00";
        // Every room shares one long description. Only the name, the exits, rgr (room mod 4) and
        // coo (room × 300, then 900) differ: room 2 gets "Hall 2" and "600x900".
        lines.push_back("rm:" + twoDigits(room) +
                        "/dsc:I am standing in a long hall of grey stone. Old banners hang from "
                        "the beams, and a cold wind comes from the !inorth passagei!. Somewhere "
                        "far below, water drips on the stones./nme:Hall " +
                        std::to_string(room) + "/exs:" + exits +
                        "/shw:1/rbt:The grey hall again./at1:The banners are gone./rgr:" +
                        std::to_string(room % 4) + "/coo:" + std::to_string(room * 300) + "x900/");
    }
    lines.push_back("rm:00");
    return lines;
}

// Rules of every kind, none of which answers the commands measured, so that every turn
// runs the whole pass; wildcards of the measured verbs reach their conditions.
std::vector<std::string> commandRules() {
    std::vector<std::string> lines = {"commands"};
    for (int i = 0; i < kCommandRules; ++i) {
        // A line beginning "* " comes before rules 0, 100, and so on up to 1900: twenty such
        // lines.
        if (i % 100 == 0) lines.push_back("* rules of part " + std::to_string(i / 100));
        // item cycles through 1 to 200, other steps by 7 through the same range, the verb code
        // runs from 302 to 310 and the room from 3 to 31. Rule 6, for example, gets item 7, other
        // 43, verb 308 and room 9.
        const int item = 1 + i % kItems;
        const int other = 1 + (i * 7) % kItems;
        const int verb = 302 + i % 9;
        const std::string room = std::to_string(3 + i % 29);
        // The rule's shape cycles with i mod 5. Rule 6 is of shape 1 and reads
        // "308007:309043/con:7=0:0=9/txt:Done./chg:7=-2/sco:1/".
        switch (i % 5) {
            case 0:
                lines.push_back(std::to_string(verb) + threeDigits(item) +
                                "/con:" + std::to_string(item) + "=rm/txt:The " + noun(item) +
                                " does not move./");
                break;
            case 1:
                lines.push_back(std::to_string(verb) + threeDigits(item) + ":" +
                                std::to_string(verb + 1) + threeDigits(other) +
                                "/con:" + std::to_string(item) + "=0:0=" + room +
                                "/txt:Done./chg:" + std::to_string(item) + "=-2/sco:1/");
                break;
            case 2:
                // For rules of this shape, i runs 2, 7, 12, 17, so i mod 3 gives the prefixes
                // "301", "201", "101", "301" in turn.
                lines.push_back(std::string(i % 3 == 0   ? "101"
                                            : i % 3 == 1 ? "201"
                                                         : "301") +
                                "hre/con:0=" + room + ":" + std::to_string(other) +
                                "x0/txt:Not here./ret:4/");
                break;
            case 3:
                lines.push_back("204" + threeDigits(item) + "03" + threeDigits(other) +
                                "/con:" + std::to_string(item) +
                                "=in/txt:It fits./chg:" + std::to_string(item) + "=-3/");
                break;
            default:
                lines.push_back("401" + threeDigits(item) + "/con:0=" + room + "/rbtx" + room +
                                "/txt:Nothing happens./cde:-num-/");
                break;
        }
    }
    // The rule file ends with "!end", as the per-turn rules and the initial state do.
    lines.push_back("!end");
    return lines;
}

std::vector<std::string> perTurnRules() {
    std::vector<std::string> lines = {"per-turn rules"};
    for (int i = 0; i < kPerTurnRules; ++i) {
        // Items step by 3 through 1 to 200, rooms run from 3 to 31, and the shape cycles with i
        // mod 4.
        const int item = 1 + (i * 3) % kItems;
        const std::string room = std::to_string(3 + i % 29);
        switch (i % 4) {
            case 0:
                lines.push_back("con:" + std::to_string(item) + "=0:0=" + room +
                                "/txt:Something moves in the dark./chg:" + std::to_string(item) +
                                "=-2/sco:2/");
                break;
            case 1:
                lines.push_back("con:0=" + room + "/rbt:" + room + "/ext:The wind blows./");
                break;
            case 2:
                // This case is reached only when i mod 4 is 2, so the number after "-2=" is always
                // 7.
                lines.push_back("con:-2=" + std::to_string(i % 4 + 5) + "/at:1/ae:1/");
                break;
            default:
                // Only rule 3 keeps the two-part condition and the clock text. Every later rule of
                // this shape adds a third part, ":0=" and the room, with the text "Hm.".
                lines.push_back("con:" + std::to_string(item) + "x-99:-1x" + room +
                                (i == 3 ? "/adt:A clock ticks./" : ":0=" + room + "/adt:Hm./"));
                break;
        }
    }
    lines.push_back("!end");
    return lines;
}

std::vector<std::string> initial() {
    // The first line matches the name rooms() gives room 2, where the game starts. The last
    // opening number is the item count, 200.
    std::vector<std::string> lines = {"Hall 2", " 0 ", " 2 ", " 20 ",
                                      " " + std::to_string(kItems) + " "};
    // One line per item, 200 in all, then 20 pairs of an examine command and its answer, for items
    // 1 to 20.
    for (int item = 1; item <= kItems; ++item) lines.push_back(" 0  -1 ");
    for (int entry = 0; entry < 20; ++entry) {
        lines.push_back("examine the " + noun(entry + 1));
        lines.push_back(" It is just an ordinary " + noun(entry + 1) +
                        ", a little worn at the edges.!p My hands are quite full.");
    }
    // The room count, then two lines for each room from 0 to 31: 32 lines of " 0 " and then 32
    // empty lines.
    lines.push_back(" " + std::to_string(kRooms) + " ");
    for (int room = 0; room <= kRooms; ++room) lines.push_back(" 0 ");
    for (int room = 0; room <= kRooms; ++room) lines.push_back("");
    lines.push_back("!end");
    return lines;
}

class MaxWorld {
  public:
    // Writes all eight data files into folder_, which this object owns.
    MaxWorld() {
        folder_.writeLines("Quindles/data/items.dat", items());
        folder_.writeLines("Quindles/data/rooms.dat", rooms());
        folder_.writeLines("Quindles/data/commands.dat", commandRules());
        folder_.writeLines("Quindles/data/beforecom.dat", perTurnRules());
        folder_.writeLines("Quindles/data/initial.dat", initial());
        folder_.writeLines("Quindles/data/WordID.dat", wordList());
        folder_.writeLines("Quindles/data/verbs.dat", verbList());
        folder_.writeLines("Quindles/data/ini.dat", {"1", "No", "1", "", ""});
    }
    // A new GameFolder naming the temporary folder, for each Game built on this world.
    GameFolder folder() const { return GameFolder(folder_.path()); }

  private:
    testing::TempFolder folder_;
};

// A game of the maximal world, set up as a new game; faults of the generated data
// would make the numbers meaningless, so they stop the benchmark.
class FaultCountingEffects : public IgnoredEffects {
  public:
    // Counts data faults and critical errors. Every other request is left to IgnoredEffects.
    int faults = 0;
    void dataFault(const DataFault&) override { ++faults; }
    void criticalError() override { ++faults; }
};

// The argument turns the advice after the answers on (1) or off (0), so that the cost
// of the advice shows as the difference of the two.
void runTurns(benchmark::State& state, const std::vector<std::string>& commands) {
    // The world is written and the game set up before timing starts, so only runTurn falls inside
    // the loop.
    MaxWorld world;
    FaultCountingEffects effects;
    Game game(world.folder(), effects);
    setUpGame(game, false);
    // state.range(0) is the Arg given with each BENCHMARK below. It is set after setUpGame and
    // before any turn.
    game.adviceEnabled = state.range(0) != 0;
    // Checked before timing, so a world whose data faults is reported as an error rather than
    // timed.
    if (effects.faults > 0) {
        state.SkipWithError("the generated world has faults");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        runTurn(game, commands[next]);
        // Cycles through the commands, so with two of them, take and drop (or north and south)
        // alternate turn after turn.
        next = (next + 1) % commands.size();
    }
    // A fault or an ended game during the timed turns marks the whole run as an error once the
    // loop is over.
    if (effects.faults > 0 || game.gameEnded) state.SkipWithError("the turns went astray");
    // One item per iteration, so the report shows turns per second.
    state.SetItemsProcessed(state.iterations());
}

// Item 30 lies in room 2, where the game starts.
void BM_TurnExamine(benchmark::State& state) {
    // The adjective and noun of item 30 make the line "examine the temibaish temibam".
    runTurns(state, {"examine the " + adjective(30) + " " + noun(30)});
}
BENCHMARK(BM_TurnExamine)->Arg(0)->Arg(1);

void BM_TurnTakeAndDrop(benchmark::State& state) {
    runTurns(state, {"take the " + noun(60), "drop the " + noun(60)});
}
BENCHMARK(BM_TurnTakeAndDrop)->Arg(0)->Arg(1);

void BM_TurnMove(benchmark::State& state) {
    // By the exits rooms() writes, north leads from room 2 to room 3 and south leads back again.
    runTurns(state, {"north", "south"});
}
BENCHMARK(BM_TurnMove)->Arg(0)->Arg(1);

void BM_TurnTwoCommandsOnALine(benchmark::State& state) {
    // Item 90 lies in room 2, and "it" is among the pronouns of the word list.
    runTurns(state, {"take the " + noun(90) + " and drop it"});
}
BENCHMARK(BM_TurnTwoCommandsOnALine)->Arg(0)->Arg(1);

// Lines the game does not understand, which the advice looks at most closely: a typo
// of a verb, a word that no list holds, and a wrong preposition.
void BM_TurnMistakes(benchmark::State& state) {
    // Four lines used in turn. All but the last name items 30 and 60, which lie in room 2.
    runTurns(state, {"tkae the " + noun(30), "examine the " + noun(30) + "z",
                     "put the " + noun(30) + " to the " + noun(60), "blorf grunk"});
}
BENCHMARK(BM_TurnMistakes)->Arg(0)->Arg(1);

void BM_SetUp(benchmark::State& state) {
    // The files are written once, and each iteration builds and sets up a new Game, so every timed
    // set-up starts from the files.
    MaxWorld world;
    IgnoredEffects effects;
    for (auto _ : state) {
        Game game(world.folder(), effects);
        setUpGame(game, false);
        benchmark::DoNotOptimize(game.description);
    }
}
BENCHMARK(BM_SetUp)->Unit(benchmark::kMicrosecond);

// The same game started from a copy of one set up before, as a fuzz input starts.
void BM_SetUpFromCopy(benchmark::State& state) {
    MaxWorld world;
    IgnoredEffects effects;
    // Set up once before timing. Each iteration only copy-constructs a Game from it with the same
    // effects.
    Game original(world.folder(), effects);
    setUpGame(original, false);
    for (auto _ : state) {
        Game game(original, effects);
        benchmark::DoNotOptimize(game.description);
    }
}
BENCHMARK(BM_SetUpFromCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marrowick

BENCHMARK_MAIN();
