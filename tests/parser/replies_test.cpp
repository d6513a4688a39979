/*
 * Checks the parser's fallback replies to commands that no rule handled. The fixture gives nine
 * items and writes a scenery list to otherword.dat. Most cases build a ParsedCommand by hand,
 * setting verb code, objects, places, ambiguity and first noun. Each is passed through reply,
 * which checks that the answer is overwritten and marked as coming from the replies. Later tests
 * parse real lines and change or remove the scenery file between replies.
 */
#include <gtest/gtest.h>

#include "parser_fixture.hpp"

namespace marrowick::testing {
namespace {

// Item numbers in the order setItems lists them. kAll is an item whose noun is "all", and the two
// keys, one carried and one here, give an ambiguous key.
enum : int { kLamp = 1, kAll, kHat, kGloves, kBox, kCoin, kRock, kKey, kKey2 };

class Replies : public ParserTest {
  protected:
    Replies() {
        // The rock's nm3 name is only "the..", yet its reply below reads "the rock".
        setItems({
            {"nm1:a lamp/nm3:the lamp/nou=lamp/get:1/", 4},
            {"nm1:everything/nm3:everything/nou=all/", 4},
            {"nm1:a hat/nm3:the hat/nou=hat/wer:1/", 4},
            {"nm1:some gloves/nm3:the gloves/nou=glove/wer:1/plu:1/", kCarried},
            {"nm1:a box/nm3:the box/nou=box/get:1/", 4},
            {"nm1:a coin/nm3:the coin/nou=coin/", 9},
            {"nm1:a rock/nm3:the../nou=rock/", 4},
            {"nm1:a key/nm3:the key/nou=key/", kCarried},
            {"nm1:a key/nm3:the key/nou=key/", 4},
        });
        // Commas and line ends separate; quotes may hold commas; blanks around go.
        folder.write("Quindles/data/otherword.dat",
                     "tree,\"old wall, east\"\r\n  bush  , sky\r\n\"cloud\"\r\n");
    }

    // The reply to the command parsed last, or to one the test made up.
    std::string reply() { return reply(command); }
    // The answer is preset and the flag cleared, so the expectations show that the reply both
    // replaced the text and set answeredByReplies.
    std::string reply(ParsedCommand& asked) {
        Text answer = "earlier answer";
        asked.answeredByReplies = false;
        parser->replyToUnhandledCommand(asked, answer);
        EXPECT_TRUE(asked.answeredByReplies);
        return answer;
    }
};

// A hand-made command with up to two objects and the reply it must get. The ambiguity fields are 0
// or 1, and note names the check the case exercises.
struct ReplyCase {
    std::string note;
    int verb;
    int count;
    int item1;
    ObjectPlace place1;
    int ambiguous1;
    int item2;
    ObjectPlace place2;
    int ambiguous2;
    std::string noun;  // the first noun of the clause
    std::string answer;
};

const std::string kCantBecauseCoin = "I can't, because the coin isn't here.";
const std::string kTryOther = "Sorry, I don't understand that. Maybe if you try different words...";
const std::string kDontKnow = "I don't know what you're talking about.";

// Each case is meant to meet the named check and, where listed, the later checks it falls through
// to. The plain variants show which condition turns a check off. Compare 401 against 500 for
// picking up first, and an ambiguous elsewhere object under 501 against 502.
TEST_F(Replies, TheLastCheckThatAppliesDecides) {
    const ReplyCase cases[] = {
        {"1", 101, 0, 0, ObjectPlace::none, 0, 0, ObjectPlace::none, 0, "", "I don't understand."},
        {"2", 101, 1, kLamp, ObjectPlace::here, 0, 0, ObjectPlace::none, 0, "lamp",
         "I can't do that."},
        {"3", 101, 1, kCoin, ObjectPlace::elsewhere, 0, 0, ObjectPlace::none, 0, "coin",
         kCantBecauseCoin},
        {"3 scenery", 101, 1, kCoin, ObjectPlace::elsewhere, 0, 0, ObjectPlace::none, 0, "bush",
         "I can't."},
        {"3 ambiguous", 101, 1, kCoin, ObjectPlace::elsewhere, 1, 0, ObjectPlace::none, 0, "coin",
         "I can't do that."},
        {"4", 410, 1, kLamp, ObjectPlace::carried, 0, 0, ObjectPlace::none, 0, "lamp",
         "Use the lamp how? To do what? Please be more specific."},
        {"5", 202, 2, kLamp, ObjectPlace::carried, 0, kCoin, ObjectPlace::elsewhere, 0, "lamp",
         kCantBecauseCoin},
        {"5 one object", 202, 1, kLamp, ObjectPlace::carried, 0, kCoin, ObjectPlace::elsewhere, 0,
         "lamp", "I can't do that."},
        {"6", 399, 2, 0, ObjectPlace::none, 0, 0, ObjectPlace::none, 0, "lamp",
         "Sorry, I don't understand the command at all."},
        {"6 no item", 399, 1, 0, ObjectPlace::none, 0, 0, ObjectPlace::none, 0, "lamp",
         "Sorry, I don't understand the command at all."},
        {"7", 399, 0, 0, ObjectPlace::none, 0, 0, ObjectPlace::none, 0, "", kTryOther},
        {"8", 399, 1, kLamp, ObjectPlace::here, 0, 0, ObjectPlace::none, 0, "lamp", kTryOther},
        {"9", 401, 1, kLamp, ObjectPlace::here, 0, 0, ObjectPlace::none, 0, "lamp",
         "First, I will have to pick the lamp up, I think."},
        {"9 cannot be taken", 401, 1, kRock, ObjectPlace::here, 0, 0, ObjectPlace::none, 0, "rock",
         "I can't do that."},
        {"9 verb bound", 500, 1, kLamp, ObjectPlace::here, 0, 0, ObjectPlace::none, 0, "lamp",
         "I can't do that."},
        {"10", 202, 2, kLamp, ObjectPlace::carried, 0, kBox, ObjectPlace::here, 0, "lamp",
         "First, I will have to pick the box up, I think."},
        {"10 cannot be taken", 202, 2, kLamp, ObjectPlace::carried, 0, kRock, ObjectPlace::here, 0,
         "lamp", "I can't do that."},
        {"11", 601, 1, kLamp, ObjectPlace::carried, 0, 0, ObjectPlace::none, 0, "lamp",
         "I can't put the lamp on, sorry!"},
        {"11 wearable", 601, 1, kHat, ObjectPlace::here, 0, 0, ObjectPlace::none, 0, "hat",
         "I can't do that."},
        {"12", 701, 1, kHat, ObjectPlace::here, 0, 0, ObjectPlace::none, 0, "hat",
         "I can't take the hat off. I am not wearing it."},
        {"12 plural", 799, 1, kGloves, ObjectPlace::carried, 0, 0, ObjectPlace::none, 0, "glove",
         "I can't take the gloves off. I am not wearing them."},
        {"12 worn", 701, 1, kHat, ObjectPlace::worn, 0, 0, ObjectPlace::none, 0, "hat",
         "I can't do that."},
        {"13", 301, 1, 0, ObjectPlace::here, 1, 0, ObjectPlace::none, 0, "lamp",
         "Which brass lamp do you mean? Be more specific."},
        {"14", 202, 2, kLamp, ObjectPlace::carried, 0, 0, ObjectPlace::worn, 1, "lamp",
         "Which apple do you mean? Be more specific."},
        {"15", 501, 1, kCoin, ObjectPlace::elsewhere, 1, 0, ObjectPlace::none, 0, "coin",
         "Which brass lamp do you mean? Be more specific."},
        {"15 other verb", 502, 1, kCoin, ObjectPlace::elsewhere, 1, 0, ObjectPlace::none, 0, "coin",
         "I can't do that."},
        {"16", 101, 1, 0, ObjectPlace::notFound, 0, 0, ObjectPlace::none, 0, "lamp", kDontKnow},
        {"16 nonexistent", 101, 1, 0, ObjectPlace::unknownNoun, 0, 0, ObjectPlace::none, 0, "glemp",
         kDontKnow},
        {"17", 202, 2, kLamp, ObjectPlace::carried, 0, 0, ObjectPlace::unknownNoun, 0, "lamp",
         kDontKnow},
        {"18", 101, 1, 0, ObjectPlace::notFound, 0, 0, ObjectPlace::none, 0, "tree", "I can't."},
        {"18 not for 399", 399, 1, 0, ObjectPlace::notFound, 0, 0, ObjectPlace::none, 0, "tree",
         kDontKnow},
        {"19", 101, 1, kAll, ObjectPlace::here, 0, 0, ObjectPlace::none, 0, "all",
         "Please, be more specific."},
        {"20", 301, 1, 0, ObjectPlace::unknownNoun, 0, 0, ObjectPlace::none, 0, "sky",
         "I can't see anything special."},
        {"20 quoted word", 301, 1, 0, ObjectPlace::unknownNoun, 0, 0, ObjectPlace::none, 0, "CLOUD",
         "I can't see anything special."},
        {"20 quoted comma", 301, 1, 0, ObjectPlace::unknownNoun, 0, 0, ObjectPlace::none, 0,
         "old wall, east", "I can't see anything special."},
        {"20 part of a quoted word", 301, 1, 0, ObjectPlace::unknownNoun, 0, 0, ObjectPlace::none,
         0, "wall", kDontKnow},
        {"3 with a definite name", 101, 1, kRock, ObjectPlace::elsewhere, 0, 0, ObjectPlace::none,
         0, "rock", "I can't, because the rock isn't here."},
    };
    for (const auto& c : cases) {
        ParsedCommand asked;
        asked.verbCode = c.verb;
        asked.objectCount = c.count;
        // The phrases "the brass lamp" and "an apple" surface in the ambiguity replies, shortened
        // by one article.
        asked.objects[1] = {c.item1, c.place1, false, c.ambiguous1 == 1, "the brass lamp"};
        asked.objects[2] = {c.item2, c.place2, false, c.ambiguous2 == 1, "an apple"};
        // The first noun matters for scenery: "bush" and "sky" are in the list, "tree" is its
        // first entry, and "wall" appears only inside a quoted entry.
        if (!c.noun.empty()) asked.nouns = {c.noun};
        EXPECT_EQ(reply(asked), c.answer) << "check " << c.note;
    }
}

// Only the first two nouns are looked up in the scenery list, so "sky" in third place leaves the
// reply at kDontKnow.
TEST_F(Replies, SceneryCountsTheFirstTwoNounsOnly) {
    ParsedCommand asked;
    asked.verbCode = 301;
    asked.objectCount = 1;
    asked.objects[1].place = ObjectPlace::unknownNoun;
    asked.nouns = {"glemp"};
    EXPECT_EQ(reply(asked), kDontKnow);
    asked.nouns = {"glemp", "tree"};
    EXPECT_EQ(reply(asked), "I can't see anything special.");
    asked.nouns = {"glemp", "frob", "sky"};  // the third noun is not asked
    EXPECT_EQ(reply(asked), kDontKnow);
}

// One leading article is dropped whatever its case, and only as a whole word: "theatre" is kept,
// and "some the key" keeps its second article.
TEST_F(Replies, AnAmbiguityReplyQuotesThePhraseLessOneArticle) {
    const std::pair<std::string, std::string> cases[] = {
        {"the brass lamp", "brass lamp"}, {"THE an apple", "apple"}, {"a key", "key"},
        {"some the key", "the key"},      {"theatre", "theatre"},
    };
    for (const auto& [phrase, shortened] : cases) {
        ParsedCommand asked;
        asked.verbCode = 301;
        asked.objectCount = 1;
        // The third field is found, left false here.
        asked.objects[1] = {0, ObjectPlace::carried, false, true, phrase};
        EXPECT_EQ(reply(asked), "Which " + shortened + " do you mean? Be more specific.");
        // The command keeps the phrase as quoted, for the advice that follows.
        EXPECT_EQ(asked.objects[1].phrase, shortened);
    }
}

// Coin 9 at known 0 is elsewhere. The two keys make "examine the key" ambiguous. The unicorn is a
// listed noun but no item, so it gets the plainest reply.
TEST_F(Replies, WholeCommands) {
    world.itemLocation[kCoin] = 9;
    world.itemKnown[kCoin] = 0;
    const std::pair<std::string, std::string> cases[] = {
        {"glemp", kTryOther},
        {"take the coin", kCantBecauseCoin},
        {"take off the hat", "I can't take the hat off. I am not wearing it."},
        {"open the lamp", "First, I will have to pick the lamp up, I think."},
        {"examine the key", "Which key do you mean? Be more specific."},
        {"examine the tree", "I can't see anything special."},
        {"take the unicorn", "I don't understand."},
    };
    for (const auto& [typed, answer] : cases) {
        parse(typed);
        EXPECT_EQ(reply(), answer) << typed;
    }
    // The lamp has no "wer:1", so wearing it once carried is refused.
    world.itemLocation[kLamp] = kCarried;
    parse("wear the lamp");
    EXPECT_EQ(reply(), "I can't put the lamp on, sorry!");
}

// The noun stays "pot" and is not read as the listed noun "potato" it begins, so it matches the
// scenery entry "pot".
TEST_F(Replies, AWholeSceneryWordIsNotReadAsALongerWord) {
    folder.write("Quindles/data/otherword.dat", "pot");
    parse("examine the pot");
    EXPECT_EQ(command.nouns, std::vector<Text>{"pot"});
    EXPECT_EQ(reply(), "I can't see anything special.");
}

TEST_F(Replies, AMissingSceneryListIsAnEmptyList) {
    std::filesystem::remove(folder.path() / "Quindles/data/otherword.dat");
    parse("examine the tree");
    EXPECT_EQ(reply(), "I don't understand.");
}

// Removing and rewriting the file between replies changes the answer, so the list is read again on
// each reply rather than kept from load.
TEST_F(Replies, TheSceneryListIsReadForEveryReply) {
    parse("examine the tree");
    const Text scenery = reply();
    std::filesystem::remove(folder.path() / "Quindles/data/otherword.dat");
    parse("examine the tree");
    EXPECT_EQ(reply(), "I don't understand.");
    folder.write("Quindles/data/otherword.dat", "tree");
    parse("examine the tree");
    EXPECT_EQ(reply(), scenery);
    EXPECT_NE(scenery, "I don't understand.");
}

}  // namespace
}  // namespace marrowick::testing
