/*
 * Tests the built-in take, drop, inventory, carry-limit and figurine-count actions against item
 * tables written straight into the game's world. Each fixture fills itemRecords through setItems,
 * which also resets locations and known marks. A test then forges a parsed command with command(),
 * runs dispatchBuiltInVerbs and checks game.answer together with w.itemLocation and w.itemKnown.
 * Carrying works with nine named items, CarryCheck moves thirteen items in and out of the carried
 * place to drive carryCheck, and Figurines places numbered items to drive countFigurines.
 */
#include "actions/actions.hpp"
#include "test_game.hpp"

namespace marrowick::testing {
namespace {

class Carrying : public GameTest {
  protected:
    // Room 2 is the current room GameTest sets, so items at 2 are here; the rope starts at 0, the
    // location the cases read back as kCarried, and the bell at 5 lies elsewhere.
    Carrying() {
        // Item 1 stays out of the way: taking it is also the inventory's code.
        setItems({item("a pebble", 9, "get:1/"), item("everything", 1),
                  item("a statue", 2, "get:0/"), item("a coin", 2, "get:1/nm3:your coin/"),
                  item("a hat", kWorn, "get:1/"), item("a rope", 0, "get:1/"),
                  item("a bell", 5, "get:1/"), item("a crate", 2, "get:10/"),
                  item("a lamp", 2, "get:1/")});
    }
    void act(int verb, int n, ObjectPlace place) {
        // The item number is padded to three digits after the verb: verb 101 and item 9 give
        // "101009", and item 10 would give "101010".
        command(verb, std::to_string(verb) + (n < 10 ? "00" : "0") + std::to_string(n),
                {{n, place}});
        dispatchBuiltInVerbs(game);
    }
};

TEST_F(Carrying, TakeAndDropAnswerByPlace) {
    struct Case {
        int verb, n;
        ObjectPlace place;
        const char* answer;
        int location;  // of the item afterwards
    };
    const Case cases[] = {
        {101, 9, ObjectPlace::here, "Okay, I take the lamp.", kCarried},
        {101, 4, ObjectPlace::here, "Okay, I take your coin.", kCarried},
        {101, 3, ObjectPlace::here, "I can't take the statue.", 2},
        {101, 8, ObjectPlace::here, "I can't take the crate.", 2},  // "get:10" is not "1"
        {101, 6, ObjectPlace::carried, "I can't. I already have the rope.", kCarried},
        {101, 5, ObjectPlace::worn, "I can't. I already have the hat.", kWorn},
        {201, 6, ObjectPlace::carried, "Okay, I drop the rope.", 2},
        {201, 5, ObjectPlace::worn, "Okay, I drop the hat.", 2},
        {201, 9, ObjectPlace::here, "I can't. I don't have the lamp.", 2},
        {201, 7, ObjectPlace::elsewhere, "I can't. I don't have the bell.", 5},
        {201, 3, ObjectPlace::here, "I can't do that. Sorry.", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // itemRecords[0] is the empty slot setItems puts before item 1, so this passes the nine
        // records back in order and placeItems restores every start location the previous case
        // moved.
        setItems(std::vector<Text>(w.itemRecords.begin() + 1, w.itemRecords.end()));
        act(c.verb, c.n, c.place);
        EXPECT_EQ(game.answer, c.answer);
        // For a refused command this is the start location, showing nothing moved.
        EXPECT_EQ(w.itemLocation[c.n], c.location);
    }
}

TEST_F(Carrying, TakeShowsTheChangeInTheDescription) {
    // The description is built first, so the take has an earlier text to differ from and must
    // rebuild it rather than only answer.
    game.describeRoom();
    Text before = game.description;
    act(101, 9, ObjectPlace::here);
    EXPECT_NE(game.description, before);
}

TEST_F(Carrying, UnresolvedObjectsAreLeftToTheParser) {
    for (ObjectPlace place : {ObjectPlace::notFound, ObjectPlace::elsewhere}) {
        SCOPED_TRACE(placeText(place));
        command(101, "101007", {{7, place}});
        // Computed from a copy of the command before dispatching, so the check shows the built-in
        // take gave exactly the reply the parser would give.
        Text expected = parserReply();
        dispatchBuiltInVerbs(game);
        EXPECT_EQ(game.answer, expected);
        // The bell stays at 5 whichever of the two places was reported.
        EXPECT_EQ(w.itemLocation[7], 5);
    }
    // Take with two objects is not handled by the built-in take: the lamp, though here, stays in
    // room 2.
    command(101, "101009006", {{9, ObjectPlace::here}, {6, ObjectPlace::carried}});
    dispatchBuiltInVerbs(game);
    EXPECT_EQ(w.itemLocation[9], 2) << "two objects are not taken";
}

TEST_F(Carrying, AllTakesWhatCanBeTakenHere) {
    // The "everything" item means all, whatever place the parser gave it.
    act(101, 2, ObjectPlace::elsewhere);
    // Take all tests the record for "get:1" as text, so "get:10" counts here.
    EXPECT_EQ(game.answer, "Okay, I take !iyour coini!, !ithe cratei! and !ithe lampi!.");
    // Only the coin, the crate and the lamp are taken: the pebble lies at 9, the statue has get:0,
    // the hat is worn, the rope is already carried and the bell is at 5. Each item taken gets
    // itemKnown 1.
    for (int n : {4, 8, 9}) {
        EXPECT_EQ(w.itemLocation[n], kCarried);
        EXPECT_EQ(w.itemKnown[n], 1);
    }
    EXPECT_EQ(w.itemLocation[3], 2);

    // The statue is the only item left in room 2 and cannot be taken, so take all finds nothing.
    act(101, 2, ObjectPlace::here);
    EXPECT_EQ(game.answer, "I can't take anything here.");
}

TEST_F(Carrying, AllDropsWhatIsCarriedButNotWorn) {
    // With the lamp and the bell moved to the carried place, drop all lists the carried items by
    // number (rope 6, bell 7, lamp 9) and leaves the worn hat worn; the notFound place given for
    // item 2 does not stop the all.
    w.itemLocation[9] = kCarried;
    w.itemLocation[7] = kCarried;
    act(201, 2, ObjectPlace::notFound);
    EXPECT_EQ(game.answer, "Okay, I drop !ithe ropei!, !ithe belli! and !ithe lampi!.");
    for (int n : {6, 7, 9}) {
        EXPECT_EQ(w.itemLocation[n], 2);
        EXPECT_EQ(w.itemKnown[n], 1);
    }
    EXPECT_EQ(w.itemLocation[5], kWorn);

    // Only the worn hat is left, and drop all does not count worn items as carried.
    act(201, 2, ObjectPlace::here);
    EXPECT_EQ(game.answer, "I am not carrying anything.");
}

TEST_F(Carrying, InventoryListsWornThingsOnlyWithCarriedOnes) {
    // Carried items come first, then, after a paragraph mark, the worn ones; listing the hat still
    // leaves its known mark at 0.
    w.itemLocation[9] = kCarried;
    inventory(game);
    EXPECT_EQ(game.answer, "I am carrying !ia ropei! and !ia lampi!.!pI am wearing !ia hati!.");
    EXPECT_EQ(w.itemKnown[5], 0);

    w.itemLocation[9] = 2;
    w.itemLocation[6] = 2;
    w.itemKnown[5] = 1;
    // Code 801 reaches the inventory through dispatch; with nothing carried, the worn hat is not
    // mentioned at all.
    command(801, "801");
    dispatchBuiltInVerbs(game);
    EXPECT_EQ(game.answer, "I am not carrying anything.");
    EXPECT_EQ(w.itemKnown[5], 1) << "worn items not listed stay as they were";
}

class CarryCheck : public GameTest {
  protected:
    // Fourteen takable items in room 2, with item 1 worn from the start so that it stays outside
    // every count.
    CarryCheck() {
        std::vector<Text> items;
        for (int n = 1; n <= 14; ++n)
            items.push_back(item("thing " + std::to_string(n), 2, "get:1/"));
        setItems(items);
        w.itemLocation[1] = kWorn;  // worn things never count
    }
    void carry(int count) {
        // carry(count) makes items 2 to count+1 carried and puts the rest back in room 2:
        // carry(10) carries items 2 to 11.
        for (int n = 2; n <= 14; ++n) w.itemLocation[n] = n - 1 <= count ? kCarried : 2;
    }
    int carried() const {
        int c = 0;
        // Counts only kCarried, so the worn item 1 is never included.
        for (int n = 1; n <= 14; ++n) c += w.itemLocation[n] == kCarried;
        return c;
    }
};

// carryCheck appends this text to the last transcript answer, historyAnswers[0], which GameTest
// starts as " Answer.".
const char* const kQuiteFull =
    "!p My hands are quite full. I don't think I will be able to carry anything else.";

TEST_F(CarryCheck, WarnsOnceAtTheLimitAndAgainAfterDroppingBelow) {
    // With ten items carried the warning is added once; a second check with the same load adds
    // nothing and drops nothing.
    carry(10);
    carryCheck(game);
    EXPECT_EQ(w.historyAnswers[0], Text(" Answer.") + kQuiteFull);
    carryCheck(game);
    EXPECT_EQ(w.historyAnswers[0], Text(" Answer.") + kQuiteFull) << "warned only once";
    EXPECT_EQ(carried(), 10);

    // Going down to nine clears game.carryWarned, so coming back to ten warns again and a second
    // copy is appended.
    carry(9);
    carryCheck(game);
    EXPECT_FALSE(game.carryWarned);
    carry(10);
    carryCheck(game);
    EXPECT_EQ(w.historyAnswers[0], Text(" Answer.") + kQuiteFull + kQuiteFull);
}

TEST_F(CarryCheck, TooManyDropsTheFirstOnesDownToOneBelowTheLimit) {
    carry(12);  // items 2 to 13
    w.itemKnown[2] = -1;
    // Twelve is over the limit: the lowest-numbered carried items 2, 3 and 4 go to room 2 until
    // nine remain, item 5 onward stay carried, and item 2 keeps its itemKnown of -1.
    carryCheck(game);
    EXPECT_EQ(w.historyAnswers[0], " Answer.!p My hands are full. I drop some things.");
    EXPECT_EQ(carried(), 9);
    for (int n : {2, 3, 4}) EXPECT_EQ(w.itemLocation[n], 2) << n;
    EXPECT_EQ(w.itemLocation[5], kCarried);
    EXPECT_EQ(w.itemLocation[1], kWorn);
    EXPECT_EQ(w.itemKnown[2], -1);
}

class Figurines : public GameTest {
  protected:
    Figurines() {
        std::vector<Text> items;
        // Ninety-four plain items all at location 3, so every figurine number up to 94 exists and
        // none starts in place -2.
        for (int n = 1; n <= 94; ++n) items.push_back(item("item " + std::to_string(n), 3));
        setItems(items);
    }
};

TEST_F(Figurines, CountOnlyThoseInTheirPlace) {
    const int figurines[] = {11, 12, 87, 88, 89, 90, 91, 92, 93, 94};
    // phrases[k] is the sentence for k figurines at -2, from none to ten.
    const char* const phrases[] = {"are no quindles",    "is one quindle",     "are two quindles",
                                   "are three quindles", "are four quindles",  "are five quindles",
                                   "are six quindles",   "are seven quindles", "are eight quindles",
                                   "are nine quindles",  "are ten quindles"};
    // Other items in the place and a carried figurine do not count.
    w.itemLocation[10] = -2;
    w.itemLocation[94] = kCarried;
    // Each pass moves one more figurine to -2, so the count equals the loop index; the last pass
    // moves item 94 out of the carried place and brings the count to ten.
    for (int count = 0; count <= 10; ++count) {
        if (count > 0) w.itemLocation[figurines[count - 1]] = -2;
        // Preset so the check shows that countFigurines appends its sentence after the existing
        // answer with a space.
        game.answer = "Done.";
        countFigurines(game);
        EXPECT_EQ(game.answer, "Done. There " + Text(phrases[count]) + " inside.");
    }
}

}  // namespace
}  // namespace marrowick::testing
