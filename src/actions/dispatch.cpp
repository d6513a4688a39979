#include "actions/actions.hpp"
#include "actions/verbs.hpp"
#include "parser/marks.hpp"
#include "parser/verb_codes.hpp"
#include "world/record.hpp"

namespace marrowick {
namespace {

// The screens that read the quick save open after it is written. A failed write still
// opens them (the last quick save serves); only the critical error ends everything.
bool saveQuickly(Game& game) {
    game.writeQuickSave();
    return !game.gameStopped;
}

void examine(Game& game) {
    const Text& record = game.world.itemRecord(game.command.objects[1].item);
    game.answer =
        hasKey(record, "exm:") ? fieldValue(record, "exm:") : Text("I can't see anything special.");
}

void score(Game& game) {
    game.answer = "Your score is!i" + signedNumber(game.world.score) + "i! out of 100, in" +
                  signedNumber(game.world.turnCount) + " turns.";
}

}  // namespace

void dispatchBuiltInVerbs(Game& game) {
    const ParsedCommand& p = game.command;
    const Text& code = p.commandCode;

    // Every step runs whenever its condition holds; a later one may overwrite the answer.
    if (code.size() == 6 && startsWithIgnoreCase(code, "501")) {
        int item = leadingNumber(std::string_view(code).substr(3, 3));
        if (hasKey(game.world.itemRecord(item), "gtl:")) goToPlace(game, item);
    }
    if (p.verbCode == verb::drop) drop(game);
    if (p.verbCode == verb::take) take(game);
    if (isOneOf(code, {"801", "101001"})) inventory(game);
    if (code.size() == 3 && code[0] == '5') moveByCode(game, code);
    if (p.verbCode == verb::examine && p.objects[1].found && p.objects[1].item > 0 &&
        isAtHand(p.objects[1].place) && p.objectCount == 1)
        examine(game);
    if (isOneOf(code, {"304003", "802"})) score(game);
    // The single blank keeps the parser's replies out; the screen that opens answers.
    if (isOneOf(code, {"304005", "410006", "807"})) {
        game.answer = " ";
        if (saveQuickly(game)) game.effects.openMap();
    }
    if (isOneOf(code, {"806004", "806"})) {
        game.answer = " ";
        game.effects.openQuitConfirmation();
    }
    if (isOneOf(code, {"803004", "803"})) {
        game.answer = " ";
        if (saveQuickly(game)) game.effects.openLoadDialog();
    }
    if (isOneOf(code, {"804004", "804"})) {
        game.answer = " ";
        if (saveQuickly(game)) game.effects.openSaveDialog();
    }
    if (isOneOf(code, {"410006", "808"})) {
        game.answer = " ";
        game.effects.openDictionary();
    }
    // A place that is an exit, named with a verb of going in or up: learners say "go in
    // the barn" and "climb the hill" where the game has "east" and "north-west". Only
    // commands that nothing answered go there.
    if (game.answer.empty() && code.size() == 6 &&
        (p.verbCode == verb::goIn || p.verbCode == verb::goUp || p.verbCode == verb::climb) &&
        p.objectCount == 1 && p.objects[1].item > 0 &&
        hasKey(game.world.itemRecord(p.objects[1].item), "gtl:"))
        goThroughExitTo(game, p.objects[1].item);
    if (game.answer.empty()) game.parser.replyToUnhandledCommand(game.command, game.answer);
}

}  // namespace marrowick
