#include "actions/actions.hpp"
#include "test_game.hpp"

namespace marrowick::testing {
namespace {

class Movement : public GameTest {
  protected:
    Movement() {
        // Room 2: north to 3, west back to 6, up to 4, in to 5; no south, down or out.
        std::vector<Text> rooms;
        for (int n = 1; n <= 9; ++n)
            rooms.push_back(room(n, "Room " + std::to_string(n) + ".", exits({})));
        rooms[1] = room(2, "A hall.", exits({{1, 3}, {4, 6}, {5, 4}, {11, 5}}));
        rooms[2] = room(3, "A yard.", exits({{2, 2}}));
        setRooms(rooms);
        w.previousRoom = 6;
        w.roomVisit[6] = 2;
        game.describeRoom();
    }

    void go(const char* code) {
        command(leadingNumber(code), code);
        dispatchBuiltInVerbs(game);
    }
};

TEST_F(Movement, DirectionsAnswerByTheirName) {
    struct Case {
        const char* code;
        const char* answer;
        int room;  // where the player ends up
    };
    const Case cases[] = {
        {"505", "Okay, I go to the north.", 3}, {"508", "Okay, I go back west.", 6},
        {"509", "Okay, I go up.", 4},           {"503", "Okay, I go in.", 5},
        {"506", "I can't go to the south.", 2}, {"510", "I can't go down.", 2},
        {"504", "I can't go out.", 2},          {"514", "I can't go to the south-west.", 2},
        {"515", "Okay, I go back.", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        w.currentRoom = 2;
        w.previousRoom = 6;
        w.roomVisit[2] = 1;
        game.describeRoom();
        go(c.code);
        EXPECT_EQ(game.answer, c.answer);
        EXPECT_EQ(w.currentRoom, c.room);
        if (c.room != 2) {
            EXPECT_EQ(w.previousRoom, 2);
            EXPECT_EQ(w.roomVisit[2], 2) << "the room left is marked as left";
        } else {
            EXPECT_EQ(w.previousRoom, 6);
        }
    }
}

TEST_F(Movement, BackNeedsAPreviousRoomAndReturnsTwice) {
    w.previousRoom = 1;
    go("515");
    EXPECT_EQ(game.answer, "I can't go back.");
    EXPECT_EQ(w.currentRoom, 2);

    go("505");  // to room 3
    go("515");
    EXPECT_EQ(game.answer, "Okay, I go back.");
    EXPECT_EQ(w.currentRoom, 2);
    go("515");
    EXPECT_EQ(w.currentRoom, 3);
    EXPECT_EQ(w.previousRoom, 2);
}

TEST_F(Movement, BackIgnoresTheExits) {
    w.previousRoom = 8;  // no exit of room 2 leads there
    go("515");
    EXPECT_EQ(game.answer, "Okay, I go back.");
    EXPECT_EQ(w.currentRoom, 8);
}

TEST_F(Movement, InAndOutKeepTheirPlainWordOnTheWayBack) {
    go("503");  // into room 5, whose way out leads back to the hall
    std::vector<Text> rooms = w.roomRecords;
    rooms[4] = room(5, "A shed.", exits({{12, 2}}));
    setRooms(rooms);
    game.describeRoom();
    go("504");
    EXPECT_EQ(game.answer, "Okay, I go out.");
    EXPECT_EQ(w.currentRoom, 2);
}

class GoToPlace : public Movement {
  protected:
    GoToPlace() {
        setItems({item("a lamp", 2), item("everything", 2), item("a kitchen", 1, "gtl:7/"),
                  item("a garden", 1, "gtl:2/"), item("a tower", 1, "gtl:40/")});
    }
    void goTo(int n) {
        command(501, "50100" + std::to_string(n), {{n, ObjectPlace::elsewhere}});
        dispatchBuiltInVerbs(game);
    }
};

TEST_F(GoToPlace, OnlyToRoomsEnteredBefore) {
    goTo(3);
    EXPECT_EQ(game.answer, "I can't. I don't know where the kitchen is.");
    EXPECT_EQ(w.currentRoom, 2);

    w.roomVisit[7] = 2;
    goTo(3);
    EXPECT_EQ(game.answer, "Okay, I go to the kitchen.");
    EXPECT_EQ(w.currentRoom, 7);
    EXPECT_EQ(w.previousRoom, 2);
}

TEST_F(GoToPlace, TheCurrentRoomAnswersWithItsText) {
    goTo(4);
    EXPECT_EQ(game.answer, "A hall.");
    EXPECT_EQ(w.currentRoom, 2);
    EXPECT_EQ(w.previousRoom, 6);
}

TEST_F(GoToPlace, APlaceBeyondTheRoomsIsAFaultAndUnknown) {
    w.roomVisit[40] = 1;  // a visit the tables hold for a room the game lacks
    goTo(5);
    EXPECT_EQ(game.answer, "I can't. I don't know where the tower is.");
    EXPECT_EQ(w.currentRoom, 2);
    ASSERT_EQ(effects.faults.size(), 1u);
    EXPECT_EQ(effects.faults[0].file, paths::items);
    EXPECT_EQ(effects.faults[0].line, 6);
}

// "go in the yard", "enter the yard", "go up the yard", "climb the yard": the place is
// the room north of the hall, so the player goes north; a place that is no exit, and
// the verbs of going to a place by name, keep their answers.
TEST_F(GoToPlace, AnExitNamedWithGoInEnterGoUpOrClimbLeadsThatWay) {
    setItems({item("a lamp", 2), item("everything", 2), item("a yard", 1, "gtl:3/"),
              item("a kitchen", 1, "gtl:7/")});
    struct Case {
        int verb;
        int item;
        const char* answer;  // "" for the parser's reply
        int room;
    };
    const Case cases[] = {
        {503, 3, "Okay, I go to the north.", 3},
        {509, 3, "Okay, I go to the north.", 3},
        {109, 3, "Okay, I go to the north.", 3},
        {503, 4, "", 2},
        {501, 3, "I can't. I don't know where the yard is.", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        w.currentRoom = 2;
        w.previousRoom = 6;
        w.roomVisit[3] = 0;  // the yard is never entered by name
        game.describeRoom();
        game.answer.clear();
        command(c.verb, std::to_string(c.verb) + "00" + std::to_string(c.item),
                {{c.item, ObjectPlace::elsewhere}});
        dispatchBuiltInVerbs(game);
        if (*c.answer)
            EXPECT_EQ(game.answer, c.answer);
        else
            EXPECT_EQ(game.answer.find("Okay"), npos) << game.answer;
        EXPECT_EQ(w.currentRoom, c.room);
    }
}

}  // namespace
}  // namespace marrowick::testing
