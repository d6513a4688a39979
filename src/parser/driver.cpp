// The first clause of a line, its verb and verb code, and the command code.

#include "parser/marks.hpp"
#include "parser/parser.hpp"
#include "parser/verb_codes.hpp"

namespace marrowick {

namespace {

// Decimal digits with leading zeros up to `width`; longer numbers are written whole.
Text padded(int n, int width) {
    // padded(7, 3) gives "007"; padded(1234, 3) gives "1234".
    Text digits = std::to_string(n);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

}  // namespace

void Parser::splitClause() {
    // The arrays are reused from the command before, so every slot is cleared first; slots past
    // the clause then read as empty marks.
    clearTexts(clauseWords);
    clearTexts(clauseClasses);
    clauseText.clear();
    pendingCommand.clear();
    clauseLastIndex = 0;

    // For "take lamp and go north", slots 0 and 1 are copied, "and" stops the loop and "go north"
    // becomes the pending command; clauseLastIndex only grows when the next word is no
    // conjunction, so it ends at 1.
    for (int i = 0; i <= lastWordIndex; ++i) {
        if (equalsIgnoreCase(lineClasses[i], "*conj")) {
            for (int j = i + 1; j <= lastWordIndex; ++j) {
                pendingCommand += lineWords[j];
                if (j < lastWordIndex) pendingCommand += ' ';
            }
            break;
        }
        clauseWords[i] = lineWords[i];
        clauseClasses[i] = lineClasses[i];
        clauseText += lineWords[i];
        if (i < lastWordIndex && !equalsIgnoreCase(lineClasses[i + 1], "*conj")) {
            clauseText += ' ';
            ++clauseLastIndex;
        }
    }
}

void Parser::findVerb() {
    verbIndex = 0;
    verbWord.clear();
    particleText.clear();
    // A slot past the last one reads as a word without a mark.
    auto markIs = [this](int slot, std::initializer_list<std::string_view> marks) {
        return slot < kWordSlots && isOneOf(clauseClasses[slot], marks);
    };
    // Every verb of the clause is handled in turn, so the last one sets verbIndex and verbWord;
    // within each, later steps overwrite particleText, so the last preposition turned into a
    // particle is the one kept.
    for (int i = 0; i <= clauseLastIndex; ++i) {
        if (!equalsIgnoreCase(clauseClasses[i], "*vb")) continue;
        verbIndex = i;
        verbWord = clauseWords[i];
        if (markIs(i + 1, {"*prep"})) {
            particleText = clauseWords[i + 1];
            clauseClasses[i + 1] = "*particle";
        }
        // After the step above, "get out of box" joins "out" and "of" into the particle "outof".
        if (markIs(i + 2, {"*prep"}) && markIs(i + 1, {"*particle"})) {
            particleText = clauseWords[i + 1] + clauseWords[i + 2];
            clauseClasses[i + 2] = "*particle";
        }
        // A preposition ending the clause becomes a particle, as in "pick it up".
        if (equalsIgnoreCase(clauseClasses[clauseLastIndex], "*prep")) {
            particleText = clauseWords[clauseLastIndex];
            clauseClasses[clauseLastIndex] = "*particle";
        }
        // A preposition that introduces no noun phrase belongs to the verb.
        for (int j = i; j <= clauseLastIndex; ++j) {
            if (equalsIgnoreCase(clauseClasses[j], "*prep") &&
                !markIs(j + 1, {"*det", "*n", "*adj", "*pron"})) {
                particleText = clauseWords[j];
                clauseClasses[j] = "*particle";
            }
        }
    }
    // A lone preposition ("up", "in") is the particle of the empty verb, so that the verb
    // list can give the phrase " up" a meaning; any other clause without a verb keeps the
    // empty phrase, which a further command of the line needs to borrow the verb before.
    if (verbWord.empty() && clauseLastIndex == 0 && equalsIgnoreCase(clauseClasses[0], "*prep")) {
        particleText = clauseWords[0];
        clauseClasses[0] = "*particle";
    }
}

void Parser::lookUpVerbCode() {
    int group = 0;
    int ordinal = 0;
    verbCode = verb::unknown;
    // Lines beginning with '*' open a group and restart the count; plain lines number the verbs 1,
    // 2, 3 and so on, and lines beginning with '+' share the number of the verb before. The third
    // verb of group 3 gets code 303.
    for (const Text& line : verbs()) {
        const bool groupLine = !line.empty() && line.front() == '*';
        const bool furtherForm = !line.empty() && line.front() == '+';
        if (groupLine) {
            // The group is the digit at index 5 of the group line; a shorter line or another
            // character there gives group 0.
            group = line.size() >= 6 && line[5] >= '0' && line[5] <= '9' ? line[5] - '0' : 0;
            ordinal = 0;
        } else if (!furtherForm) {
            ++ordinal;
        }
        const std::string_view wording =
            furtherForm ? std::string_view(line).substr(1) : std::string_view(line);
        if (equalsIgnoreCase(wording, verbPhrase)) {
            const int code = group * 100 + ordinal;
            // The first matching line ends the search; a code of 0 leaves the verb unknown.
            if (code != 0) verbCode = code;
            return;
        }
    }
}

void Parser::numberPreposition() {
    prepNumber = 0;
    // Without a preposition between the objects the number stays 0.
    if (prepIndex <= 0) return;
    const std::vector<Text>& list = words();
    const int end = static_cast<int>(list.size()) - 1;
    int e = 0;
    while (e <= end && !equalsIgnoreCase(list[e], "*prep")) ++e;
    int count = 0;
    for (++e; e <= end; ++e) {
        const Text& line = list[e];
        if (!line.empty() && line.front() == '*') return;
        const bool furtherForm = !line.empty() && line.front() == '+';
        if (!furtherForm) ++count;
        const std::string_view wording =
            furtherForm ? std::string_view(line).substr(1) : std::string_view(line);
        if (equalsIgnoreCase(wording, prepWord)) {
            prepNumber = count;
            return;
        }
    }
}

void Parser::buildCommandCode() {
    // The preposition number goes into the code only with exactly two objects, right after object
    // 1: verb 202, items 3 and 5 and preposition 1 give "20200301005", and the summary "202
    // 3(here) 1 5(inv)" when the places are here and carried.
    const bool prepBetween = objectCount == 2 && prepNumber >= 1;
    commandCode = std::to_string(verbCode);
    Text summary = commandCode;
    for (int k = 1; k <= objectCount; ++k) {
        commandCode += padded(objects[k].item, 3);
        summary.append(" ")
            .append(std::to_string(objects[k].item))
            .append("(")
            .append(placeText(objects[k].place))
            .append(")");
        if (k == 1 && prepBetween) {
            commandCode += padded(prepNumber, 2);
            summary.append(" ").append(std::to_string(prepNumber));
        }
    }

    // Appended piece by piece into the buffer the line kept from the command before.
    parseLine.clear();
    for (int i = 0; i <= clauseLastIndex; ++i)
        parseLine.append(" ")
            .append(std::to_string(i))
            .append("-")
            .append(clauseWords[i])
            .append(" ")
            .append(clauseClasses[i])
            .append(" / ");
    parseLine.append("!p/!i").append(verbPhrase).append("i! / !i").append(objects[1].phrase);
    parseLine.append("i!");
    if (!objects[2].phrase.empty())
        parseLine.append(" / ")
            .append(prepWord)
            .append(" / !i")
            .append(objects[2].phrase)
            .append("i!");
    parseLine.append("!p").append(commandCode).append("  >").append(summary).append("<!p");
}

ParsedCommand Parser::parse(const Text& line) {
    commandLine = line;
    // Direct speech is taken out before the line is split and tagged.
    extractDirectSpeech();
    splitAndTagLine();
    parseCommand();
    return command();
}

ParsedCommand Parser::command() const {
    ParsedCommand c;
    c.clause.reserve(static_cast<std::size_t>(clauseLastIndex) + 1);
    for (int i = 0; i <= clauseLastIndex; ++i)
        c.clause.push_back({clauseWords[i], clauseClasses[i]});
    c.clauseText = clauseText;
    c.directSpeech = directSpeech;
    c.verbIndex = verbIndex;
    c.verbWord = verbWord;
    c.particle = particleText;
    c.verbPhrase = verbPhrase;
    c.verbCode = verbCode;
    c.commandCode = commandCode;
    c.prepIndex = prepIndex;
    c.prepWord = prepWord;
    c.prepNumber = prepNumber;
    // Slot 0 of nounWords is unused, so nouns 1 to nounCount are copied.
    c.nouns.assign(nounWords.begin() + 1, nounWords.begin() + 1 + nounCount);
    c.objectCount = objectCount;
    c.objects = objects;
    // The typed code is worked out from the finished clause, after the use rewrite.
    c.typedCode = findTypedCode();
    c.pending = pendingCommand;
    c.parseLine = parseLine;
    return c;
}

const Text& ParsedCommand::markAt(int slot) const {
    static const Text kNone;
    // Any slot outside the clause, negative ones included, gets one shared empty text.
    return slot >= 0 && slot < static_cast<int>(clause.size()) ? clause[slot].mark : kNone;
}

void Parser::parseCommand() {
    splitClause();
    // The use rewrite runs before findVerb so that verbIndex and the particle marks refer to the
    // rewritten slots; findVerb runs before the verb phrase is built because it sets particleText.
    rewriteUsePhrase();
    findVerb();
    buildObjectPhrases();
    // A verb with the particle "up" gives "light up"; with no verb found, a lone particle gives "
    // up".
    verbPhrase = particleText.empty() ? verbWord : verbWord + ' ' + particleText;
    lookUpVerbCode();
    numberPreposition();
    resolveObjects();
    buildCommandCode();
}

}  // namespace marrowick
