#pragma once
// A game with a small world written straight into its state, and effects that record
// what the engine asked of the screens. Shared by the tests of verbs and rules.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.hpp"
#include "turn/game.hpp"

namespace marrowick::testing {

class RecordingEffects : public Effects {
  public:
    explicit RecordingEffects(const GameFolder& folder) : folder_(folder) {}

    std::vector<std::string> calls;
    std::vector<DataFault> faults;

    void criticalError() override { calls.push_back("critical"); }
    void dataFault(const DataFault& f) override { faults.push_back(f); }
    // The screens that read the quick save note whether it was there when they opened.
    void openMap() override { calls.push_back("map" + saved()); }
    void openQuitConfirmation() override { calls.push_back("quit"); }
    void openLoadDialog() override { calls.push_back("load" + saved()); }
    void openSaveDialog() override { calls.push_back("save" + saved()); }
    void openDictionary() override { calls.push_back("dictionary"); }
    void endGame() override { calls.push_back("end"); }
    void savedGameRefused(const SavedGameRefusal&) override { calls.push_back("refused"); }
    void showFigurine(const FigurineRequest& figurine) override {
        calls.push_back("figurine " + std::to_string(figurine.colourCode));
    }

  private:
    std::string saved() const {
        return std::filesystem::exists(folder_.resolve(paths::quickSave)) ? " after save" : "";
    }
    const GameFolder& folder_;
};

// "exs:" value: pairs of direction (1..12) and room.
inline Text exits(std::initializer_list<std::pair<int, int>> ways) {
    Text exs(24, '0');
    for (auto [d, room] : ways) {
        Text two = (room < 10 ? "0" : "") + std::to_string(room);
        exs.replace(2 * (d - 1), 2, two);
    }
    return exs;
}

inline Text room(int n, const Text& text, const Text& exs, const Text& more = "") {
    return "rm:" + Text(n < 10 ? "0" : "") + std::to_string(n) + "/txt:" + text + "/nme:Room " +
           std::to_string(n) + "/exs:" + exs + "/shw:1/" + more;
}

// An item record with its start location; `more` adds keys such as "get:1/".
inline Text item(const Text& indefinite, int location, const Text& more = "") {
    // Keys given in `more` come first, so that they win over the defaults.
    return "nm1:" + indefinite + "/" + more + "nm3:the../loc:" + std::to_string(location) + "/";
}

class GameTest : public ::testing::Test {
  protected:
    TempFolder dir;
    GameFolder folder{dir.path()};
    RecordingEffects effects{folder};
    Game game{folder, effects};
    World& w = game.world;
    Parser& parser = game.parser;
    ParsedCommand& p = game.command;

    GameTest() {
        std::filesystem::create_directories(dir.path() / "Quindles" / "data");
        // Room 1 is the "nowhere" every game starts from; 2 to 9 are plain rooms.
        std::vector<Text> rooms;
        for (int n = 1; n <= 9; ++n)
            rooms.push_back(room(n, "Room " + std::to_string(n) + ".", exits({})));
        setRooms(rooms);
        w.currentRoom = 2;
        w.previousRoom = 1;
        // No screen is shown in these tests: a transcript entry to append to is enough.
        w.historyCommands[0] = "look";
        w.historyAnswers[0] = " Answer.";
    }

    void setRooms(const std::vector<Text>& rooms) {
        w.roomRecords = rooms;
        w.roomCount = static_cast<std::int16_t>(rooms.size());
    }

    // Items 1.. in order; locations and known marks as a new game has them.
    void setItems(const std::vector<Text>& items) {
        w.itemRecords.assign(1, Text());
        w.itemRecords.insert(w.itemRecords.end(), items.begin(), items.end());
        w.itemCount = static_cast<std::int16_t>(items.size());
        w.placeItems();
    }

    // A parsed command with its objects (item, place), found when the item is > 0.
    void command(int verb, const Text& code,
                 std::initializer_list<std::pair<int, ObjectPlace>> objects = {}) {
        p.verbCode = verb;
        p.commandCode = code;
        p.objectCount = static_cast<int>(objects.size());
        int k = 1;
        for (auto& [n, place] : objects) {
            p.objects[k].item = n;
            p.objects[k].place = place;
            p.objects[k].found = n > 0;
            ++k;
        }
        game.answer.clear();
    }

    // What the parser answers for the command as it stands (left as it stands).
    Text parserReply() {
        ParsedCommand asked = p;
        Text reply;
        parser.replyToUnhandledCommand(asked, reply);
        return reply;
    }
};

}  // namespace marrowick::testing
