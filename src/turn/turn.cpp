#include <algorithm>
#include <optional>

#include "actions/actions.hpp"
#include "parser/verb_codes.hpp"
#include "rules/rules.hpp"
#include "turn/game.hpp"

namespace marrowick {
namespace {

// Data that moves the player on every pass must not hang the game.
constexpr int kMaxRepeatedPasses = 20;

const Text kCommandSeparator = "-----------";
const Text kInventorySeparator = "--------------------";

}  // namespace

// Gathers the log lines of one turn and appends them when the turn is left, by
// whichever way it is left.
class LogHold {
  public:
    explicit LogHold(Game& game) : game_(game) { game_.holdLog_ = true; }
    ~LogHold() {
        game_.holdLog_ = false;
        game_.flushLog();
    }
    LogHold(const LogHold&) = delete;
    LogHold& operator=(const LogHold&) = delete;

  private:
    Game& game_;
};

void Game::runTurn(const Text& commandBoxText) {
    if (gameEnded || gameStopped) return;
    LogHold hold(*this);
    // A pasted line may hold line ends and other control characters; they go no
    // further than this, neither to the parser nor to the history the saves keep.
    commandBox = typedLine(commandBoxText);
    world.ruleResult.clear();
    log(commandBox);
    parser.resetLineState();
    lineAdvice.clear();

    for (;;) {
        const RuleResult result = ruleResultOf(world.ruleResult);
        if (result == RuleResult::endGame || result == RuleResult::stopLine) {
            command.pending.clear();
            break;
        }
        if (!commandBox.empty() || !command.pending.empty()) {
            Text line;
            if (!command.pending.empty()) {
                line = std::move(command.pending);
                command.pending.clear();
                command = parser.parse(line);
                // A further command without a verb of its own borrows the last one's.
                if (command.verbCode == verb::continuation)
                    line = previousVerbPhrase + " " + line;
                else if (!line.empty() && line.back() == ' ')
                    line.pop_back();
            } else {
                line = commandBox;
                showParseLine = false;
                if (!line.empty() && line.back() == '*') {
                    showParseLine = true;
                    line.pop_back();
                }
            }
            command = parser.parse(line);
            dispatchCommand();
            if (gameStopped) return;
            answer = " " + answer;
            Text shown = showParseLine ? command.parseLine + answer : answer;
            Text entry = command.clauseText;
            replaceFirstIgnoreCase(entry, "-direct-", " \"" + command.directSpeech + "\"");
            pushExchange(std::move(entry), shown);
            log(kCommandSeparator + shown);
            ++world.turnCount;
            layoutTranscript();
        }
        previousVerbPhrase = command.verbPhrase;
        if (gameEnded) break;
        int passes = 0;
        do {
            afterTurnPass();
        } while (world.repeatTurnPass && !gameEnded && !gameStopped &&
                 ++passes < kMaxRepeatedPasses);
        if (gameStopped) return;
        if (!gameEnded) describeRoom();
        if (gameStopped) return;
        if (command.pending.empty()) break;
    }
}

void Game::pushExchange(Text command, Text shownAnswer) {
    world.pushHistory(std::move(command), std::move(shownAnswer));
    std::move_backward(historyAdvice.begin(), historyAdvice.end() - 1, historyAdvice.end());
    historyAdvice[0] = std::move(commandAdvice_);
    commandAdvice_.clear();
    lineAdvice.insert(lineAdvice.end(), historyAdvice[0].begin(), historyAdvice[0].end());
}

void Game::dispatchCommand() {
    std::optional<WorldSnapshot> before;
    if (adviceEnabled) before = WorldSnapshot::of(world);
    answer.clear();
    command.answeredByReplies = false;
    if (frontEnd == FrontEnd::terminal && command.verbCode == verb::look)
        answer = Text(kTerminalLookOpening) + description;
    else if (frontEnd == FrontEnd::terminal && command.verbCode == verb::help)
        answer = kTerminalHelp;
    else if (const CommandRuleMatch match = findCommandRule(*this); match.rule)
        applyCommandRule(*this, *match.rule, match.findings);
    else
        dispatchBuiltInVerbs(*this);
    commandAdvice_.clear();
    // The advice reads the places of the objects, which the dispatch leaves for it.
    if (before && !gameStopped && !gameEnded) commandAdvice_ = advisor_.advise(*this, *before);
    parser.forgetPlaces();
}

void Game::afterTurnPass() {
    world.descriptionAddition.clear();
    world.descriptionExtra.clear();
    world.repeatTurnPass = false;
    carryCheck(*this);
    runPerTurnRules(*this);
}

void Game::clickInventory() {
    if (gameEnded || gameStopped) return;
    LogHold hold(*this);
    lineAdvice.clear();
    commandAdvice_.clear();
    inventory(*this);
    pushExchange("inventory", answer);
    ++world.turnCount;
    layoutTranscript();
    log("IVENTORY CLICK");
    log(answer);
    log(kInventorySeparator);
}

}  // namespace marrowick
