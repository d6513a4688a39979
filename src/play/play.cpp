#include "play/play.hpp"

#include <optional>
#include <vector>

#include "actions/actions.hpp"
#include "parser/verb_codes.hpp"
#include "rules/rules.hpp"

namespace marrowick {
namespace {

// Data that moves the player on every pass must not hang the game.
constexpr int kMaxRepeatedPasses = 20;

const Text kCommandSeparator = "-----------";
const Text kInventorySeparator = "--------------------";

// Answers game.command: the game's rules first, the built-in verbs where none
// matches. Returns the advice on the command (none when the advice is off).
std::vector<Text> dispatchCommand(Game& game) {
    std::optional<WorldSnapshot> before;
    if (game.adviceEnabled) before = WorldSnapshot::of(game.world);
    game.answer.clear();
    game.command.answeredByReplies = false;
    if (game.frontEnd == FrontEnd::terminal && game.command.verbCode == verb::look)
        game.answer = Text(kTerminalLookOpening) + game.description;
    else if (game.frontEnd == FrontEnd::terminal && game.command.verbCode == verb::help)
        game.answer = kTerminalHelp;
    else if (const CommandRuleMatch match = findCommandRule(game); match.rule)
        applyCommandRule(game, *match.rule, match.findings);
    else
        dispatchBuiltInVerbs(game);
    std::vector<Text> advice;
    // The advice reads the places of the objects, which the dispatch leaves for it.
    if (before && !game.gameStopped && !game.gameEnded) advice = game.advise(*before);
    game.parser.forgetPlaces();
    return advice;
}

void afterTurnPass(Game& game) {
    World& world = game.world;
    world.descriptionAddition.clear();
    world.descriptionExtra.clear();
    world.repeatTurnPass = false;
    carryCheck(game);
    runPerTurnRules(game);
}

}  // namespace

void setUpGame(Game& game, bool loadingSavedGame) {
    game.readGameFolder(loadingSavedGame);
    // Read ahead of the first turn, which would otherwise pay for it.
    readRuleTables(game.world);
    // The first pass may move the player, but is not repeated for it.
    afterTurnPass(game);
    if (game.gameEnded || game.gameStopped) return;
    game.describeRoom();
    if (game.gameStopped) return;
    game.layoutTranscript();
}

void runTurn(Game& game, const Text& commandBoxText) {
    if (game.gameEnded || game.gameStopped) return;
    Game::LogHold hold(game);
    World& world = game.world;
    ParsedCommand& command = game.command;
    // A pasted line may hold line ends and other control characters; they go no
    // further than this, neither to the parser nor to the history the saves keep.
    game.commandBox = typedLine(commandBoxText);
    world.ruleResult.clear();
    game.log(game.commandBox);
    game.parser.resetLineState();
    game.lineAdvice.clear();

    for (;;) {
        const RuleResult result = ruleResultOf(world.ruleResult);
        if (result == RuleResult::endGame || result == RuleResult::stopLine) {
            command.pending.clear();
            break;
        }
        if (!game.commandBox.empty() || !command.pending.empty()) {
            Text line;
            if (!command.pending.empty()) {
                line = std::move(command.pending);
                command.pending.clear();
                command = game.parser.parse(line);
                // A further command without a verb of its own borrows the last one's.
                if (command.verbCode == verb::continuation)
                    line = game.previousVerbPhrase + " " + line;
                else if (!line.empty() && line.back() == ' ')
                    line.pop_back();
            } else {
                line = game.commandBox;
                game.showParseLine = false;
                if (!line.empty() && line.back() == '*') {
                    game.showParseLine = true;
                    line.pop_back();
                }
            }
            command = game.parser.parse(line);
            std::vector<Text> advice = dispatchCommand(game);
            if (game.gameStopped) return;
            game.answer = " " + game.answer;
            Text shown = game.showParseLine ? command.parseLine + game.answer : game.answer;
            Text entry = command.clauseText;
            replaceFirstIgnoreCase(entry, "-direct-", " \"" + command.directSpeech + "\"");
            game.pushExchange(std::move(entry), shown, std::move(advice));
            game.log(kCommandSeparator + shown);
            ++world.turnCount;
            game.layoutTranscript();
        }
        game.previousVerbPhrase = command.verbPhrase;
        if (game.gameEnded) break;
        int passes = 0;
        do {
            afterTurnPass(game);
        } while (world.repeatTurnPass && !game.gameEnded && !game.gameStopped &&
                 ++passes < kMaxRepeatedPasses);
        if (game.gameStopped) return;
        if (!game.gameEnded) game.describeRoom();
        if (game.gameStopped) return;
        if (command.pending.empty()) break;
    }
}

void clickInventory(Game& game) {
    if (game.gameEnded || game.gameStopped) return;
    Game::LogHold hold(game);
    game.lineAdvice.clear();
    inventory(game);
    game.pushExchange("inventory", game.answer, {});
    ++game.world.turnCount;
    game.layoutTranscript();
    game.log("IVENTORY CLICK");
    game.log(game.answer);
    game.log(kInventorySeparator);
}

}  // namespace marrowick
