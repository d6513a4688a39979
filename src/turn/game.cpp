#include "turn/game.hpp"

#include "rules/rules.hpp"
#include "saves/savedgame.hpp"
#include "world/names.hpp"
#include "world/record.hpp"
#include "world/settings.hpp"

namespace marrowick {

Game::Game(GameFolder gameFolder, Effects& gameEffects, FrontEnd shownBy)
    : folder(std::move(gameFolder)),
      effects(gameEffects),
      frontEnd(shownBy),
      parser(world, folder) {}

// Every member is named here: one left out would start the copy from its default.
Game::Game(const Game& other, Effects& gameEffects)
    : folder(other.folder),
      effects(gameEffects),
      frontEnd(other.frontEnd),
      world(other.world),
      parser(other.parser),
      answer(other.answer),
      previousVerbPhrase(other.previousVerbPhrase),
      adviceEnabled(other.adviceEnabled),
      historyAdvice(other.historyAdvice),
      lineAdvice(other.lineAdvice),
      showParseLine(other.showParseLine),
      commandBox(other.commandBox),
      roomText(other.roomText),
      exitTarget(other.exitTarget),
      directionName(other.directionName),
      exitsSentence(other.exitsSentence),
      itemsSentence(other.itemsSentence),
      showExits(other.showExits),
      description(other.description),
      roomPicture(other.roomPicture),
      roomScene(other.roomScene),
      transcriptLines(other.transcriptLines),
      transcriptLineCount(other.transcriptLineCount),
      transcriptTop(other.transcriptTop),
      scrollBarVisible(other.scrollBarVisible),
      scrollBarMaximum(other.scrollBarMaximum),
      transcriptBoxes(other.transcriptBoxes),
      carryWarned(other.carryWarned),
      figurineColour(other.figurineColour),
      foundInHands(other.foundInHands),
      gameEnded(other.gameEnded),
      gameStopped(other.gameStopped),
      // The advisor learns the word lists and reads the dictionary afresh when first
      // asked: what it keeps are readings of files, not state of the game.
      commandAdvice_(other.commandAdvice_),
      logPath_(other.logPath_),
      logRoot_(other.logRoot_),
      logReachable_(other.logReachable_),
      logFile_(other.logFile_),
      logBuffer_(other.logBuffer_),
      holdLog_(other.holdLog_) {
    parser.bind(world, folder);
}

void Game::reportFaults(const FaultList& faults) {
    for (const DataFault& f : faults) effects.dataFault(f);
}

void Game::setUp(bool loadingSavedGame) {
    FaultList faults;
    world.loadTables(folder, faults);
    readRuleTables(world);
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

    // The first pass may move the player, but is not repeated for it.
    afterTurnPass();
    if (gameEnded || gameStopped) return;
    describeRoom();
    if (gameStopped) return;
    layoutTranscript();
}

void Game::loadQuickSave(FaultList& faults) {
    // Checked whole against the new game first: a damaged or foreign quick save leaves
    // the new game as it is, and the player is told, instead of a game that cannot run.
    ReadProblem problem;
    auto lines = readSavedGameFile(folder.resolveWritable(paths::quickSave), &problem);
    if (lines) problem = savedGameProblem(*lines, world);
    if (!problem.empty()) {
        faults.push_back({Text(paths::quickSave), 0, problem});
        effects.savedGameRefused(cannotLoadMessage(problem));
        return;
    }
    readSavedGame(*lines, world, paths::quickSave, faults);
}

// ---------------------------------------------------------------- room description

namespace {

const char* const kDirectionWords[kDirections + 1] = {
    "",           "north",      "south",      "east",       "west", "up",  "down",
    "north-east", "north-west", "south-east", "south-west", "in",   "out", "back"};

}  // namespace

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

    // 1. The room text.
    const std::size_t textEnd = record.find('/', 10);
    roomText =
        record.size() > 10 ? record.substr(10, textEnd == npos ? npos : textEnd - 10) : Text();
    if (world.roomVisit[room] == 2 && hasKey(record, "rbt:")) roomText = fieldValue(record, "rbt:");
    // The picture is the room's, however the player came here (a rule may have moved
    // him), in the state its text tells of.
    roomPicture = room;
    roomScene.clear();
    if (world.roomTextVariant >= 1 && world.roomTextVariant <= 4) {
        const Text key = "at" + std::to_string(world.roomTextVariant) + ":";
        if (hasKey(record, key)) {
            roomText = fieldValue(record, key);
            const Text scene = "pi" + std::to_string(world.roomTextVariant) + ":";
            if (hasKey(record, scene)) roomScene = fieldValue(record, scene);
        }
    }

    // 2. The exits. The fourth variant uses the first alternative, as the first does.
    Text exits = fieldValue(record, "exs:");
    if (world.exitsVariant >= 1 && world.exitsVariant <= 4) {
        static const char* const kAlternatives[] = {"", "ae1:", "ae2:", "ae3:", "ae1:"};
        if (hasKey(record, kAlternatives[world.exitsVariant]))
            exits = fieldValue(record, kAlternatives[world.exitsVariant]);
    }
    for (int d = 1; d <= 12; ++d) {
        const std::size_t at = static_cast<std::size_t>(2 * d - 2);
        exitTarget[d] = at < exits.size() ? leadingNumber(exits.substr(at, 2)) : 0;
    }
    world.roomGroup = numberValue(record, "rgr:");
    exitTarget[kDirections] = 0;

    // 3. Names, and which way is back.
    for (int d = 1; d <= kDirections; ++d) directionName[d] = kDirectionWords[d];
    bool backByDirection = false;
    for (int d = 1; d <= 10; ++d)
        if (exitTarget[d] == world.previousRoom) {
            directionName[d] = "back " + directionName[d];
            backByDirection = true;
        }
    if (!backByDirection &&
        (exitTarget[11] == world.previousRoom || exitTarget[12] == world.previousRoom))
        exitTarget[kDirections] = world.previousRoom;

    // 4. The exits sentence: ways back last. In and out are named too (a learner cannot
    // guess a door that is never mentioned), except when they lead back, which a "back"
    // of the sentence already names.
    std::vector<int> listed;
    for (bool backPass : {false, true})
        for (int d : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
            const bool inOrOut = d == 11 || d == 12;
            if (inOrOut && exitTarget[d] == world.previousRoom) continue;
            if (exitTarget[d] > 0 && startsWithIgnoreCase(directionName[d], "back") == backPass)
                listed.push_back(d);
        }
    if (listed.empty()) {
        exitsSentence = "There are no obvious exits from here.";
    } else {
        exitsSentence = "I can go ";
        for (std::size_t i = 0; i < listed.size(); ++i) {
            if (i > 0) exitsSentence += i + 1 == listed.size() ? " or " : ", ";
            exitsSentence += "!i" + directionName[listed[i]] + "i!";
        }
        exitsSentence += ".";
    }
    showExits = numberValue(record, "shw:");

    // 5. The items sentence.
    std::vector<int> fresh, seen;
    for (int n = 1; n <= world.itemCount && n <= kMaxItems; ++n) {
        if (world.itemLocation[n] != room) continue;
        if (world.itemHidden[n]) {
            if (world.itemKnown[n] == -1) world.itemKnown[n] = 1;
            continue;
        }
        (world.itemKnown[n] == 1 ? seen : fresh).push_back(n);
    }
    if (fresh.empty() && seen.empty())
        itemsSentence = "There is nothing of interest here";
    else if (seen.empty())
        itemsSentence = "I notice ";
    else if (fresh.empty())
        itemsSentence = "I can only see ";
    else
        itemsSentence = "I can see ";
    std::vector<Text> names;
    for (int n : seen) names.push_back(definiteName(world, n));
    itemsSentence += highlightedList(names);
    if (!fresh.empty() && !seen.empty()) itemsSentence += ". I also notice ";
    names.clear();
    for (int n : fresh) {
        names.push_back(indefiniteName(world, n));
        if (world.itemKnown[n] == -1) {
            const Text& rec = world.itemRecord(n);
            for (int points = 1; points <= 3; ++points)
                if (hasFlag(rec, "ifs:" + std::to_string(points))) world.score += points;
            world.itemKnown[n] = 0;
        }
    }
    itemsSentence += highlightedList(names) + ".";

    // 6. Composition.
    description = roomText;
    if (!world.descriptionAddition.empty()) description += " " + world.descriptionAddition;
    description += "!p" + itemsSentence;
    if (showExits == 1) description += "!p" + exitsSentence;
    if (!world.descriptionExtra.empty()) description += "!p" + world.descriptionExtra;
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

void Game::log(std::string_view line) {
    logBuffer_.append(line).append("\r\n");
    if (!holdLog_) flushLog();
}

void Game::flushLog() {
    if (logBuffer_.empty()) return;
    // A link on the way would carry the log (and text of the game's data) into a file
    // outside the game folder; such a log is not written. The folders are walked once
    // for each place the log is found in (they do not change under a running game);
    // the file itself is opened without following a link on every append.
    auto findLog = [this] {
        logPath_ = folder.resolveWritable(paths::log);
        logRoot_ = folder.root();
        logReachable_ = folder.reachableWithoutLinks(logPath_);
    };
    if (logPath_.empty() || logRoot_ != folder.root()) findLog();
    if (!logReachable_ || !logFile_.append(logPath_, logBuffer_)) {
        // The folders may have changed after all: find the log afresh, as a first line would.
        const std::filesystem::path previous = logPath_;
        findLog();
        if (logPath_ != previous && logReachable_) logFile_.append(logPath_, logBuffer_);
    }
    logBuffer_.clear();
}

}  // namespace marrowick
