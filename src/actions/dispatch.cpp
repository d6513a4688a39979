#include <string_view>

#include "actions/actions.hpp"
#include "actions/verbs.hpp"
#include "parser/verb_codes.hpp"
#include "world/record.hpp"

namespace marrowick {
namespace {

// The command code of a verb alone, without objects: "801".
bool isBareVerb(const Text& code, int verbCode) {
    return code.size() == 3 && code[0] == '0' + verbCode / 100 &&
           code[1] == '0' + verbCode / 10 % 10 && code[2] == '0' + verbCode % 10;
}

// The screens that read the quick save open after it is written. A failed write still
// opens them (the last quick save serves); only the critical error ends everything.
bool saveQuickly(Game& game) {
    game.writeQuickSave();
    return !game.gameStopped;
}

// The item of the first object when it names a place ("gtl:").
bool namesPlace(const Game& game, int item) {
    return hasKey(game.world.itemRecord(item), "gtl:");
}

// ---------------------------------------------------------------- the steps

bool isGoToItem(const Game& game) {
    const Text& code = game.command.commandCode;
    if (code.size() != 6 || !isBareVerb(code.substr(0, 3), verb::goTo)) return false;
    return namesPlace(game, leadingNumber(std::string_view(code).substr(3, 3)));
}

void goToItem(Game& game) {
    goToPlace(game, leadingNumber(std::string_view(game.command.commandCode).substr(3, 3)));
}

bool isDrop(const Game& game) {
    return game.command.verbCode == verb::drop;
}

bool isTake(const Game& game) {
    return game.command.verbCode == verb::take;
}

// The verb alone ("803"), or with the game's own word it takes ("load the game", "803004").
bool isVerbOrCommand(const Game& game, int verbCode, std::string_view withWord) {
    const Text& code = game.command.commandCode;
    return isBareVerb(code, verbCode) || equalsIgnoreCase(code, withWord);
}

bool isInventory(const Game& game) {
    return isVerbOrCommand(game, verb::inventory, command::takeInventory);
}

// A verb of going alone ("north", "in", "back"); the moves decide which of them lead
// somewhere, and leave "go" alone to the parser's replies.
bool isGoingVerb(const Game& game) {
    const Text& code = game.command.commandCode;
    return code.size() == 3 && code[0] == '5';
}

void goByVerb(Game& game) {
    moveByCode(game, game.command.commandCode);
}

// "examine" with one thing found here, carried or worn.
bool isExamine(const Game& game) {
    const ParsedCommand& p = game.command;
    return p.verbCode == verb::examine && p.objects[1].found && p.objects[1].item > 0 &&
           isAtHand(p.objects[1].place) && p.objectCount == 1;
}

void examine(Game& game) {
    const Text& record = game.world.itemRecord(game.command.objects[1].item);
    game.answer =
        hasKey(record, "exm:") ? fieldValue(record, "exm:") : Text("I can't see anything special.");
}

bool isScore(const Game& game) {
    return isVerbOrCommand(game, verb::score, command::showScore);
}

void score(Game& game) {
    game.answer = "Your score is!i" + signedNumber(game.world.score) + "i! out of 100, in" +
                  signedNumber(game.world.turnCount) + " turns.";
}

// "use the dictionary" opens the map and then the dictionary over it.
bool isMap(const Game& game) {
    return isVerbOrCommand(game, verb::map, command::showMap) ||
           equalsIgnoreCase(game.command.commandCode, command::useDictionary);
}

bool isQuit(const Game& game) {
    return isVerbOrCommand(game, verb::quit, command::quitGame);
}

bool isLoad(const Game& game) {
    return isVerbOrCommand(game, verb::load, command::loadGame);
}

bool isSave(const Game& game) {
    return isVerbOrCommand(game, verb::save, command::saveGame);
}

bool isDictionary(const Game& game) {
    return isVerbOrCommand(game, verb::dictionary, command::useDictionary);
}

// The commands that open a screen answer with a single blank, which keeps the parser's
// replies out; the screen that opens answers. A screen that reads the quick save opens
// after it is written.
template <void (Effects::*open)(), bool afterQuickSave>
void openScreen(Game& game) {
    game.answer = " ";
    if (!afterQuickSave || saveQuickly(game)) (game.effects.*open)();
}

// A place that is an exit, named with a verb of going in or up: learners say "go in the
// barn" and "climb the hill" where the game has "east" and "north-west". Only commands
// that nothing answered go there.
bool isGoingInOrUpToExit(const Game& game) {
    const ParsedCommand& p = game.command;
    return game.answer.empty() && p.commandCode.size() == 6 &&
           (p.verbCode == verb::goIn || p.verbCode == verb::goUp || p.verbCode == verb::climb) &&
           p.objectCount == 1 && p.objects[1].item > 0 && namesPlace(game, p.objects[1].item);
}

void goThroughExit(Game& game) {
    goThroughExitTo(game, game.command.objects[1].item);
}

struct BuiltInVerb {
    bool (*applies)(const Game&);
    void (*run)(Game&);
};

// Every step runs whenever it applies, in this order, each one asked after the steps
// before it ran; a later one may overwrite an earlier answer ("use the dictionary"
// opens the map and then the dictionary). A new built-in verb is a step here.
constexpr BuiltInVerb kBuiltInVerbs[] = {
    {isGoToItem, goToItem},
    {isDrop, drop},
    {isTake, take},
    {isInventory, inventory},
    {isGoingVerb, goByVerb},
    {isExamine, examine},
    {isScore, score},
    {isMap, openScreen<&Effects::openMap, true>},
    {isQuit, openScreen<&Effects::openQuitConfirmation, false>},
    {isLoad, openScreen<&Effects::openLoadDialog, true>},
    {isSave, openScreen<&Effects::openSaveDialog, true>},
    {isDictionary, openScreen<&Effects::openDictionary, false>},
    {isGoingInOrUpToExit, goThroughExit},
};

}  // namespace

void dispatchBuiltInVerbs(Game& game) {
    for (const BuiltInVerb& step : kBuiltInVerbs)
        if (step.applies(game)) step.run(game);
    if (game.answer.empty()) game.parser.replyToUnhandledCommand(game.command, game.answer);
}

}  // namespace marrowick
