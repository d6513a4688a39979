#include "turn/game.hpp"

#include <algorithm>

#include "saves/savedgame.hpp"
#include "turn/description.hpp"
#include "world/names.hpp"
#include "world/record.hpp"
#include "world/settings.hpp"

namespace marrowick {

Game::Game(GameFolder gameFolder, Effects& gameEffects, FrontEnd shownBy)
    : folder(std::move(gameFolder)),
      effects(gameEffects),
      frontEnd(shownBy),
      parser(world, folder) {}

Game::Game(const Game& other, Effects& gameEffects)
    : GameState(other),
      folder(other.folder),
      effects(gameEffects),
      frontEnd(other.frontEnd),
      parser(other.parser),
      advisor_(other.advisor_, folder),
      log_(other.log_) {
    parser.bind(world, folder);
}

void Game::reportFaults(const FaultList& faults) {
    for (const DataFault& f : faults) effects.dataFault(f);
}

void Game::readGameFolder(bool loadingSavedGame) {
    FaultList faults;
    world.loadTables(folder, faults);
    const std::int16_t itemsRead = world.itemCount;
    const std::int16_t roomsRead = world.roomCount;

    world.resetForSetUp();

    if (auto ini = readSettingsValues(folder.resolve(paths::ini))) {
        if (equalsIgnoreCase((*ini)[1], "Yes")) world.showTipsAtStart = true;
        if (equalsIgnoreCase((*ini)[1], "No")) world.showTipsAtStart = false;
        adviceEnabled = adviceSettingOn(*ini);
    } else {
        faults.push_back({Text(paths::ini), 0, "the file cannot be read"});
    }

    if (auto initial = readLines(folder.resolve(paths::initial))) {
        readSavedGame(*initial, world, paths::initial, faults);
        if (world.itemCount != itemsRead || world.roomCount != roomsRead)
            faults.push_back({Text(paths::initial), 0,
                              "gives " + std::to_string(world.itemCount) + " items and " +
                                  std::to_string(world.roomCount) + " rooms; the data files have " +
                                  std::to_string(itemsRead) + " and " + std::to_string(roomsRead)});
    } else {
        faults.push_back({Text(paths::initial), 0, "the file cannot be read"});
    }

    parser.loadWordLists(faults);
    world.placeItems();
    if (loadingSavedGame) loadQuickSave(faults);
    reportFaults(faults);
}

void Game::loadQuickSave(FaultList& faults) {
    // Checked whole against the new game first: a damaged or foreign quick save leaves
    // the new game as it is, and the player is told, instead of a game that cannot run.
    ReadProblem problem;
    auto lines = readSavedGameFile(folder.resolveWritable(paths::quickSave), &problem);
    if (lines) problem = savedGameProblem(*lines, world);
    if (!problem.empty()) {
        faults.push_back({Text(paths::quickSave), 0, problem});
        effects.savedGameRefused({cannotLoadMessage(problem)});
        return;
    }
    readSavedGame(*lines, world, paths::quickSave, faults);
}

// ---------------------------------------------------------------- room description

void Game::describeRoom() {
    if (gameStopped) return;
    const int room = world.currentRoom;
    if (!world.isRoom(room)) {
        criticalError();
        return;
    }
    if (world.roomVisit[room] == 0) world.roomVisit[room] = 1;
    const Text& record = world.roomRecord(room);
    if (record.empty()) {
        criticalError();
        return;
    }

    // The picture is the room's, however the player came here (a rule may have moved
    // him), in the state its text tells of. What the record says is read once.
    const description::RoomReading& reading = description::roomReading(world, room);
    const description::RoomText& text =
        reading.textOf(world.roomVisit[room], world.roomTextVariant);
    roomText = text.text;
    roomScene = text.scene;
    roomPicture = room;
    description::Ways ways =
        description::ways(reading.exitsOf(world.exitsVariant), world.previousRoom);
    exitsSentence = description::exitsSentence(ways, world.previousRoom);
    exitTarget = ways.target;
    directionName = std::move(ways.name);
    showExits = reading.showExits;
    itemsSentence = description::itemsSentence(world, description::thingsHere(world, room));
    description =
        description::composition(world, roomText, itemsSentence, exitsSentence, showExits == 1);

    world.roomGroup = reading.roomGroup;
    noticeThingsHere(room);
}

void Game::noticeThingsHere(int room) {
    // A hidden thing is known from now on; a thing the player sees for the first time
    // gives its points ("ifs:1" to "ifs:3") once.
    // The count is read once; nothing below changes it.
    const int last = std::min<int>(world.itemCount, kMaxItems);
    for (int n = 1; n <= last; ++n) {
        if (world.itemLocation[n] != room || world.itemKnown[n] != -1) continue;
        if (world.itemHidden[n]) {
            world.itemKnown[n] = 1;
            continue;
        }
        const Text& record = world.itemRecord(n);
        for (int points = 1; points <= 3; ++points)
            if (hasFlag(record, "ifs:" + std::to_string(points))) world.score += points;
        world.itemKnown[n] = 0;
    }
}

void Game::enterRoom() {
    describeRoom();
    if (gameStopped) return;
    if (world.previousRoom >= 0 && world.previousRoom <= kMaxVisitRoom)
        world.roomVisit[world.previousRoom] = 2;
}

// ---------------------------------------------------------------- game as a whole

void Game::endGame() {
    if (gameEnded) return;
    gameEnded = true;
    effects.endGame();
}

void Game::criticalError() {
    if (gameStopped) return;
    gameStopped = true;
    effects.criticalError();
}

bool Game::writeQuickSave() {
    switch (marrowick::writeQuickSave(world, folder)) {
        case QuickSaveResult::written:
            return true;
        case QuickSaveResult::noRoomRecord:
            criticalError();
            return false;
        case QuickSaveResult::writeFailed:
            effects.dataFault({Text(paths::quickSave), 0, "the quick save cannot be written"});
            return false;
    }
    return false;
}

void Game::reloadNotes() {
    marrowick::reloadNotes(world, folder);
}

void Game::pushExchange(Text command, Text shownAnswer, std::vector<Text> advice) {
    world.pushHistory(std::move(command), std::move(shownAnswer));
    std::move_backward(historyAdvice.begin(), historyAdvice.end() - 1, historyAdvice.end());
    historyAdvice[0] = std::move(advice);
    lineAdvice.insert(lineAdvice.end(), historyAdvice[0].begin(), historyAdvice[0].end());
}

std::vector<Text> Game::advise(const WorldSnapshot& before) {
    return advisor_.advise(*this, before);
}

void Game::learnAdviceLists() {
    advisor_.learnLists(*this);
}

void Game::log(std::string_view line) {
    log_.buffer.append(line).append("\r\n");
    if (!log_.held) flushLog();
}

void Game::flushLog() {
    if (log_.buffer.empty()) return;
    // A link on the way would carry the log (and text of the game's data) into a file
    // outside the game folder; such a log is not written. The folders are walked once
    // for each place the log is found in (they do not change under a running game);
    // the file itself is opened without following a link on every append.
    auto findLog = [this] {
        log_.path = folder.resolveWritable(paths::log);
        log_.root = folder.root();
        log_.reachable = folder.reachableWithoutLinks(log_.path);
    };
    if (log_.path.empty() || log_.root != folder.root()) findLog();
    if (!log_.reachable || !log_.file.append(log_.path, log_.buffer)) {
        // The folders may have changed after all: find the log afresh, as a first line would.
        const std::filesystem::path previous = log_.path;
        findLog();
        if (log_.path != previous && log_.reachable) log_.file.append(log_.path, log_.buffer);
    }
    log_.buffer.clear();
}

}  // namespace marrowick
