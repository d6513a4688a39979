#include <gtest/gtest.h>

#include <algorithm>

#include "parser_fixture.hpp"

namespace marrowick::testing {
namespace {

constexpr int kRoom = 4;
constexpr int kOtherRoom = 9;

// Item numbers of the fixture.
enum : int { kLamp = 1, kOldLamp, kMatches, kShade, kMan, kApple, kBerries, kCoin, kTable };

class Objects : public ParserTest {
  protected:
    // A verb list in which the verb "v<code>" has each of the codes: the base verbs and
    // further forms of a group stand at the ordinals that give them.
    void useVerbCodes(const std::vector<int>& codes) {
        std::vector<std::string> lines;
        for (int group = 0; group <= 9; ++group) {
            int last = -1;
            for (int code : codes)
                if (code / 100 == group) last = std::max(last, code % 100);
            if (last < 0) continue;
            lines.push_back(group == 0 ? "*gr" : "*grp " + std::to_string(group));
            for (int ordinal = 0; ordinal <= last; ++ordinal) {
                const int code = group * 100 + ordinal;
                const bool wanted = std::find(codes.begin(), codes.end(), code) != codes.end();
                // Ordinal 0 is a further form before the group's first base verb.
                if (ordinal == 0 && wanted) lines.push_back("+v" + std::to_string(code));
                if (ordinal > 0) lines.push_back((wanted ? "v" : "filler") + std::to_string(code));
            }
        }
        lines.push_back("*end");
        folder.writeLines("Quindles/data/verbs.dat", lines);
        load();
    }

    Objects() {
        setItems({
            {"nm1:a lamp/nm3:the lamp/nou=lamp/adj=brass/loc:4/get:1/", kRoom},
            {"nm1:an old lamp/nm3:the old lamp/nou=lamp/loc:0/", kCarried},
            {"nm1:a box of matches/nm3:the box/exm:It is full./nou=box:nou=match/2nn:1/", kRoom},
            {"nm1:a lampshade/nm3:the lampshade/nou=lampshade/loc:4/", kRoom},
            {"nm1:a man/nm3:the man/nou=man/psn:m/loc:4/", kRoom},
            {"nm1:an apple/nm3:the apple/nou=apple/loc:9/", kOtherRoom},
            {"nm1:some berries/nm3:the berries/nou=berry/plu:1/loc:4/", kRoom},
            {"nm1:a coin/nm3:the coin/nou=coin/loc:4/", kRoom},
            {"nm1:a table/nm3:the table/nou=table/loc:4/", kRoom},
        });
    }
};

struct PhraseCase {
    std::string typed;
    std::vector<std::string> phrases;
    std::string prepWord;
};

TEST_F(Objects, PhrasesTakeTheirDeterminersAndAdjectives) {
    const PhraseCase cases[] = {
        {"take the old brass lamp", {"the old brass lamp"}, ""},
        {"give him the apple", {"him", "the apple"}, ""},  // the look-back passes over him
        {"give man apple", {"man apple"}, ""},
        // The look-back passes over a noun, so the second phrase takes the first's article.
        {"give the man the apple", {"the man", "the the apple"}, ""},
        {"put the lamp in the box", {"the lamp", "the box"}, "in"},
        {"put the lamp on the table with the key", {"the lamp", "the table", "the key"}, "on"},
        // Two nouns of one "2nn:1" item make one phrase with the preposition between.
        {"take the box of matches", {"the box of matches"}, ""},
        {"put the coin in the box of matches", {"the coin", "the box of matches"}, "in"},
        // Without such an item they are two objects.
        {"take the key of the door", {"the key", "the door"}, "of"},
        // A pronoun never joins, though the record holds the text "it".
        {"put it in the box", {"it", "the box"}, "in"},
        // The look-back reaches five words.
        {"take the old old old old old lamp", {"old old old old old lamp"}, ""},
        {"the lamp", {}, ""},  // no verb, no objects
    };
    for (const auto& c : cases) {
        parse(c.typed);
        ASSERT_EQ(command.objectCount, static_cast<int>(c.phrases.size())) << c.typed;
        for (int k = 1; k <= command.objectCount; ++k)
            EXPECT_EQ(command.objects[k].phrase, c.phrases[k - 1]) << c.typed;
        EXPECT_EQ(command.prepWord, c.prepWord) << c.typed;
    }
    parse("the lamp");
    EXPECT_EQ(command.nouns, std::vector<Text>{"lamp"});
}

TEST_F(Objects, AWordPassedOverMovesThePhrasesStartOneSlotShort) {
    // "clear" has three marks, so the look-back passes over it without taking it, and
    // the phrase's start lies one slot after "red": red does not choose the lamp. Were
    // it read, no lamp would fit, as no lamp is red.
    parse("take red clear old lamp");
    EXPECT_EQ(command.objects[1].phrase, "red old lamp");
    EXPECT_EQ(command.objects[1].item, kOldLamp);
    parse("take red old lamp");
    EXPECT_EQ(command.objects[1].item, 0);
}

TEST_F(Objects, NounsAndObjectsBeyondTheFixedSizesAreIgnored) {
    parse("take lamp in box in car on table with key of rope");
    ASSERT_EQ(command.nouns.size(), 5u);
    EXPECT_EQ(command.nouns[4], "key");
    EXPECT_EQ(command.objectCount, 3);
    EXPECT_EQ(command.objects[3].phrase, "car");
    EXPECT_EQ(command.commandCode.size(), 3u + 3 * 3);
}

struct ResolveCase {
    std::string typed;
    int item;
    ObjectPlace place;
    int found;
    int ambiguous;
};

TEST_F(Objects, CandidatesAdjectivesAndPlaces) {
    world.itemKnown[kApple] = 0;
    const ResolveCase cases[] = {
        // The lampshade is not a candidate for lamp: the noun key must end there.
        {"take the lamp", kLamp, ObjectPlace::here, 1, 0},
        {"take the lantern", kLamp, ObjectPlace::here, 1, 0},
        {"take the brass lamp", kLamp, ObjectPlace::here, 1, 0},
        {"take the old lamp", kOldLamp, ObjectPlace::carried, 1,
         0},  // the name holds the adjective
        {"take the aged lamp", kOldLamp, ObjectPlace::carried, 1,
         0},                                                      // ...or the adjective's base word
        {"take the red lamp", 0, ObjectPlace::none, 0, 0},        // no candidate fits
        {"take the glemp lamp", kLamp, ObjectPlace::here, 1, 0},  // an unlisted adjective fits all
        {"look at the lamp", kOldLamp, ObjectPlace::carried, 1, 0},  // 203: no pass 1b
        {"open the lamp", 0, ObjectPlace::here, 1, 1},          // 401: pass 1b adds the one here
        {"go to the lamp", kOldLamp, ObjectPlace::here, 1, 1},  // 501 keeps the first match
        {"take the box of matches", kMatches, ObjectPlace::here, 1, 0},  // the same item twice
        {"take the apple", kApple, ObjectPlace::elsewhere, 1, 0},
        {"take the unicorn", 0, ObjectPlace::none, 0, 0},
        {"take the glemp", 0, ObjectPlace::unknownNoun, 0, 0},
        {"take the glemp lamp", kLamp, ObjectPlace::here, 1, 0},
    };
    for (const auto& c : cases) {
        parse(c.typed);
        ASSERT_EQ(command.objectCount, 1) << c.typed;
        EXPECT_EQ(command.objects[1].item, c.item) << c.typed;
        EXPECT_EQ(command.objects[1].place, c.place) << c.typed;
        EXPECT_EQ(command.objects[1].found, c.found == 1) << c.typed;
        EXPECT_EQ(command.objects[1].ambiguous, c.ambiguous == 1) << c.typed;
    }
    world.itemKnown[kApple] = -1;
    parse("take the apple");
    EXPECT_EQ(command.objects[1].place, ObjectPlace::notFound);
    EXPECT_EQ(command.objects[1].item, kApple);
}

TEST_F(Objects, ThePluralRule) {
    setItems({
        {"nm1:a box/nou=box/", kRoom},
        {"nm1:a glass/nou=glass/", kRoom},
        {"nm1:a potato/nou=potato/", kRoom},
        {"nm1:a match/nou=match/", kRoom},
        {"nm1:a dish/nou=dish/", kRoom},
        {"nm1:a berry/nou=berry/", kRoom},
        {"nm1:a key/nou=key/", kRoom},
        {"nm1:a shoe/nou=shoe/", kRoom},
    });
    const std::pair<std::string, int> cases[] = {
        {"boxes", 1},   {"glasses", 2}, {"potatoes", 3}, {"matches", 4}, {"dishes", 5},
        {"berries", 6}, {"keys", 7},    {"KEYS", 7},     {"shoes", 0},  // shoes gives sho
    };
    for (const auto& [noun, item] : cases) {
        parse("take the " + noun);
        EXPECT_EQ(command.objects[1].item, item) << noun;
        if (item == 0) {
            EXPECT_EQ(command.objects[1].place, ObjectPlace::unknownNoun) << noun;
        }
    }
}

struct PlaceCase {
    int verb;
    int location;
    int known;
    ObjectPlace place;
};

TEST_F(Objects, PlacePassesOfTheFirstObjectFollowTheVerbCodeBounds) {
    const PlaceCase cases[] = {
        {101, kRoom, 1, ObjectPlace::here},
        {101, kCarried, 1, ObjectPlace::carried},
        {101, kWorn, 1, ObjectPlace::worn},
        {199, kCarried, 1, ObjectPlace::carried},
        {100, kRoom, 1, ObjectPlace::none},
        {100, kCarried, 1, ObjectPlace::none},
        {50, kWorn, 1, ObjectPlace::none},
        {200, kRoom, 1, ObjectPlace::none},
        {200, kWorn, 1, ObjectPlace::none},
        {201, kCarried, 1, ObjectPlace::carried},
        {201, kRoom, 1, ObjectPlace::here},
        {201, kWorn, 1, ObjectPlace::worn},
        {699, kCarried, 1, ObjectPlace::carried},
        {700, kCarried, 1, ObjectPlace::none},
        {700, kWorn, 1, ObjectPlace::worn},
        {700, kRoom, 1, ObjectPlace::here},
        {701, kWorn, 1, ObjectPlace::worn},
        {701, kCarried, 1, ObjectPlace::carried},
        {799, kRoom, 1, ObjectPlace::here},
        {800, kCarried, 1, ObjectPlace::none},
        {800, kRoom, 1, ObjectPlace::here},
        {950, kWorn, 1, ObjectPlace::worn},
        {101, kOtherRoom, 0, ObjectPlace::elsewhere},
        {101, kOtherRoom, -1, ObjectPlace::notFound},
        {800, kCarried, -1, ObjectPlace::notFound},
        {100, kRoom, -1, ObjectPlace::notFound},
    };
    useVerbCodes({50, 100, 101, 199, 200, 201, 699, 700, 701, 799, 800, 950});
    for (const auto& c : cases) {
        world.itemLocation[kCoin] = static_cast<std::int16_t>(c.location);
        world.itemKnown[kCoin] = static_cast<std::int16_t>(c.known);
        parse("v" + std::to_string(c.verb) + " the coin");
        ASSERT_EQ(command.verbCode, c.verb);
        const std::string label = std::to_string(c.verb) + " at " + std::to_string(c.location);
        EXPECT_EQ(command.objects[1].place, c.place) << label;
        EXPECT_EQ(command.objects[1].found, c.place != ObjectPlace::none) << label;
        EXPECT_EQ(command.objects[1].item, c.place == ObjectPlace::none ? 0 : kCoin) << label;
    }
}

TEST_F(Objects, LaterObjectsArePlacedWhateverTheVerb) {
    const std::pair<int, ObjectPlace> cases[] = {{kCarried, ObjectPlace::carried},
                                                 {kRoom, ObjectPlace::here},
                                                 {kWorn, ObjectPlace::worn},
                                                 {kOtherRoom, ObjectPlace::elsewhere}};
    useVerbCodes({50, 100, 700, 950});
    for (const auto& [location, place] : cases) {
        world.itemLocation[kCoin] = static_cast<std::int16_t>(location);
        for (int verb : {50, 100, 700, 950}) {
            parse("v" + std::to_string(verb) + " the lamp in the coin");
            ASSERT_EQ(command.verbCode, verb);
            EXPECT_EQ(command.objects[2].place, place) << verb;
            EXPECT_EQ(command.objects[2].item, kCoin) << verb;
        }
    }
    // Carried before here: a carried coin and one here are not ambiguous.
    setItems({{"nm1:a coin/nou=coin/", kRoom},
              {"nm1:a coin/nou=coin/", kCarried},
              {"nm1:a box/nou=box/", kRoom}});
    parse("put the box in the coin");
    EXPECT_EQ(command.objects[2].item, 2);
    EXPECT_FALSE(command.objects[2].ambiguous);
}

TEST_F(Objects, PronounsReferToTheObjectsOfThePreviousCommand) {
    struct Step {
        std::string typed;
        int item;
        ObjectPlace place;
    };
    const std::vector<Step> steps = {
        {"take him", 0, ObjectPlace::unclearPronoun},  // nothing named yet
        {"take the lamp", kLamp, ObjectPlace::here},
        {"take it", kLamp, ObjectPlace::here},
        {"examine there", kLamp, ObjectPlace::here},  // there is taken as it
        {"take her", 0, ObjectPlace::unclearPronoun},
        {"put the lamp in the berries", kOldLamp, ObjectPlace::carried},
        {"take them", kBerries, ObjectPlace::here},  // the first is singular, the second plural
        {"examine the man", kMan, ObjectPlace::here},
        {"examine him", kMan, ObjectPlace::here},
        {"put the lamp in the berries", kOldLamp, ObjectPlace::carried},
        {"take the lamp", kLamp,
         ObjectPlace::here},  // one object: the second pronoun slot is cleared
        {"take them", 0, ObjectPlace::unclearPronoun},
        // With no first antecedent a pronoun is unclear, though the second would fit.
        {"put the unicorn in the berries", 0, ObjectPlace::none},
        {"take them", 0, ObjectPlace::unclearPronoun},
    };
    for (const auto& s : steps) {
        parse(s.typed);
        EXPECT_EQ(command.objects[1].item, s.item) << s.typed;
        EXPECT_EQ(command.objects[1].place, s.place) << s.typed;
        EXPECT_EQ(command.objects[1].found, s.item != 0) << s.typed;
    }
    parse("examine there");
    EXPECT_EQ(command.objects[1].phrase, "it");

    // A rule may set what it means; a number that is no item is not meant.
    parser->referPronounsTo(999);
    parse("take it");
    EXPECT_EQ(command.objects[1].place, ObjectPlace::unclearPronoun);
}

TEST_F(Objects, NamingAThingAtHandMakesItKnown) {
    world.itemKnown[kLamp] = 0;
    world.itemKnown[kApple] = 0;
    world.itemKnown[kCoin] = -1;
    parse("take the lamp");
    parse("take the apple");  // elsewhere
    parse("take the coin");   // here, though never seen
    EXPECT_EQ(world.itemKnown[kLamp], 1);
    EXPECT_EQ(world.itemKnown[kApple], 0);
    EXPECT_EQ(world.itemKnown[kCoin], 1);
}

TEST_F(Objects, NounsAreLookedUpInTheItemsAsTheyStandNow) {
    parse("take the coin");
    EXPECT_EQ(command.objects[1].item, kCoin);

    // "nou=" counts wherever it stands, but only with "/" or ":" after the noun.
    setItems({
        {"nm1:a cup/nm3:the cup/loc:4/nou=coin", kRoom},
        {"nm1:a bowl/nm3:the bowl/exm:Not a NOU=Coin:really./loc:4/", kRoom},
    });
    parse("take the coin");
    EXPECT_EQ(command.objects[1].item, 2);
    EXPECT_EQ(command.objects[1].place, ObjectPlace::here);
}

}  // namespace
}  // namespace marrowick::testing
