/*
 * Checks what the parser makes of whole typed lines in the fixture's game. It covers verb phrases
 * and command codes, the split at the first conjunction, direct speech across the commands of one
 * line, and the parse line. It also covers verb-list group lines and the rewriting of "use". Each
 * case calls parse, which resets the line state first. parseRest alone carries the rest of a line
 * on.
 */
#include <gtest/gtest.h>

#include "parser_fixture.hpp"

namespace marrowick::testing {
namespace {

// Item numbers chosen so that each shows in a command code as three digits, such as lamp 3 as
// "003". kStatue is also the size of the item list, so the statue is the last item.
enum : int { kLamp = 3, kBox = 5, kRope = 45, kPost = 60, kWire = 61, kStatue = 120 };

class Driver : public ParserTest {
  protected:
    Driver() {
        // Every other item is a pebble at location 99, away from room 4, so only the named items
        // can be found here. Item numbers are one more than their index.
        std::vector<TestItem> items(kStatue, TestItem{"nm1:a pebble/nou=pebble/loc:99/", 99});
        items[kLamp - 1] = {"nm1:a lamp/nou=lamp/loc:4/", 4};
        items[kBox - 1] = {"nm1:a box/nou=box/loc:4/", 4};
        items[kRope - 1] = {"nm1:a rope/nou=rope/loc:4/", 4};
        items[kPost - 1] = {"nm1:a post/nou=post/loc:4/", 4};
        items[kWire - 1] = {"nm1:a wire/nou=wire/loc:0/", kCarried};
        items[kStatue - 1] = {"nm1:a statue/nou=statue/loc:4/", 4};
        setItems(items);
    }
};

// One typed line with the verb phrase and command code it must yield.
struct CommandCase {
    std::string typed;
    std::string verbPhrase;
    std::string commandCode;
};

// A code is the verb code followed by a three-digit item number per object, with 000 for a noun
// that names no item. Between two objects stands a two-digit preposition number: "put the lamp in
// the box" gives 202, 003, 01 for "in" (the first preposition of the word list), and 005. With
// three objects no preposition number appears. An unlisted phrase gives 399. The empty verb line
// is ordinal 3 of group 1 (further forms don't count), hence 103.
TEST_F(Driver, VerbPhrasesAndCommandCodes) {
    const CommandCase cases[] = {
        {"inventory", "inventory", "801"},
        {"take the lamp", "take", "101003"},
        {"grab the lamp", "grab", "101003"},  // a further form has its base verb's code
        {"examine the statue", "examine", "301120"},
        {"take the unicorn", "take", "101000"},
        {"put the lamp in the box", "put", "20200301005"},
        {"put the lamp using the box", "put", "20200306005"},  // a further form of with
        {"put the lamp behind the box", "put", "202003005"},   // not in the first section
        {"tie the rope to the post with the wire", "tie", "205045060061"},
        {"pick up the lamp", "pick up", "101003"},
        {"pick the lamp up", "pick up", "101003"},
        {"get out of the car", "get outof", "102000"},
        {"drop lamp up", "drop up", "399003"},  // the particle makes an unlisted phrase
        {"glemp", "glemp", "399"},
        {"the lamp", "", "103"},               // no verb: the empty line of the verb list
        {"up", " up", "501"},                  // a lone preposition: the empty verb's particle
        {"on", " on", "399"},                  // ... which the verb list may not hold
        {"lamp up", "", "103"},                // only a clause of one preposition
        {"drop take lamp", "take", "101003"},  // the later verb wins
    };
    for (const auto& c : cases) {
        parse(c.typed);
        EXPECT_EQ(command.verbPhrase, c.verbPhrase) << c.typed;
        EXPECT_EQ(command.commandCode, c.commandCode) << c.typed;
    }
}

// A comma in the rest of the line becomes "and". A leading conjunction leaves the clause empty,
// and a trailing one leaves nothing pending.
TEST_F(Driver, TheFirstConjunctionSplitsTheLine) {
    const std::vector<std::array<std::string, 3>> cases = {
        // typed, clause, pending
        {"take the lamp", "take the lamp", ""},
        {"take lamp and drop it", "take lamp", "drop it"},
        {"take lamp, box, then rope", "take lamp", "box and then rope"},
        {"and look", "", "look"},
        {"take lamp and", "take lamp", ""},
    };
    for (const auto& [typed, clauseText, pending] : cases) {
        parse(typed);
        EXPECT_EQ(command.clauseText, clauseText) << typed;
        EXPECT_EQ(command.pending, pending) << typed;
    }
    // The clause marks and the code come from the first clause alone.
    parse("take lamp and drop it");
    EXPECT_EQ(clause(), "take/*vb lamp/*n");
    EXPECT_EQ(command.commandCode, "101003");
}

// The quoted text is kept aside and marked "-direct-" in the clause. parseRest does not reset the
// line state, so the second command still holds it.
TEST_F(Driver, AFurtherCommandOfTheLineKeepsTheDirectSpeechOfItsLine) {
    parse("say \"hello\" and take the lamp");
    EXPECT_EQ(command.directSpeech, "hello");
    EXPECT_EQ(command.clauseText, "say -direct-");
    parseRest(command.pending);
    EXPECT_EQ(command.commandCode, "101003");
    EXPECT_EQ(command.directSpeech, "hello");
}

// Each word is listed with its index and mark, then the phrases, then the code with a readout of
// verb, items with places and preposition. An item of 0 shows an empty place.
TEST_F(Driver, TheParseLine) {
    parse("put the lamp in the box");
    EXPECT_EQ(command.parseLine,
              " 0-put *vb /  1-the *det /  2-lamp *n /  3-in *prep /  4-the *det /  5-box *n / "
              "!p/!iputi! / !ithe lampi! / in / !ithe boxi!"
              "!p20200301005  >202 3(here) 1 5(here)<!p");
    parse("pick the lamp up");
    EXPECT_EQ(command.parseLine,
              " 0-pick *vb /  1-the *det /  2-lamp *n /  3-up *particle / "
              "!p/!ipick upi! / !ithe lampi!!p101003  >101 3(here)<!p");
    parse("inventory");
    EXPECT_EQ(command.parseLine, " 0-inventory *vb / !p/!iinventoryi! / !ii!!p801  >801<!p");
    parse("take the unicorn");
    EXPECT_EQ(command.parseLine,
              " 0-take *vb /  1-the *det /  2-unicorn *n / !p/!itakei! / !ithe unicorni!"
              "!p101000  >101 0()<!p");
}

// "*gr" is too short and "*grp x" has no digit in its sixth character, so both give group 0. The
// "+leap" form stands before any base verb, so its code is 0, which reads as 399. Each group line
// restarts the ordinals, which is why "hop" is 1 like "jump".
TEST_F(Driver, GroupLinesAndCodesThatComeOutZero) {
    folder.writeLines("Quindles/data/verbs.dat",
                      {"*gr", "+leap", "jump", "*grp x", "hop", "*grp 7", "skip", "*end"});
    // A new Parser is needed so that the rewritten verb list is read.
    load();
    const std::pair<std::string, int> cases[] = {
        {"leap", 399},  // a further form before any base verb of group 0 gives 0
        {"jump", 1},    // a group line shorter than six characters is group 0
        {"hop", 1},     // so is one whose sixth character is no digit
        {"skip", 701},
    };
    for (const auto& [typed, code] : cases) {
        parse(typed);
        EXPECT_EQ(command.verbCode, code) << typed;
    }
}

struct UseCase {
    std::string typed;
    std::string clause;
    std::string verbPhrase;
};

// "use X to V Y" becomes "V Y with X". Without an object, "with" turns into a particle of the
// verb. Without a verb, the clause is just "with X". The clause text keeps the line as typed.
TEST_F(Driver, UseRewrite) {
    const UseCase cases[] = {
        {"use the old key to open the door",
         "open/*vb the/*det door/*n with/*prep the/*det old/*adj key/*n", "open"},
        {"use key", "use/*vb key/*n", "use"},
        {"use to open the door", "open/*vb the/*det door/*n with/*particle", "open with"},
        {"use key to", "with/*prep key/*n", ""},
    };
    for (const auto& c : cases) {
        parse(c.typed);
        EXPECT_EQ(clause(), c.clause) << c.typed;
        EXPECT_EQ(command.verbPhrase, c.verbPhrase) << c.typed;
        EXPECT_EQ(command.clauseText, c.typed) << c.typed;
    }
    parse("use the rope to tie the post");
    // Reads as tie 205, post 060, with 06, rope 045.
    EXPECT_EQ(command.commandCode, "20506006045");  // tie the post with the rope
}

}  // namespace
}  // namespace marrowick::testing
