// Cleaning a typed line and cutting it into word slots.

#include "parser/parser.hpp"

namespace marrowick {

namespace {

struct SpeechMark {
    std::string_view opening;  // a blank and the mark
    char closing;
};

// Tried in this order; the first kind found anywhere in the line wins. 0xB4 is the
// acute accent of the code page.
constexpr SpeechMark kSpeechMarks[] = {
    {" \"", '"'}, {" '", '\''}, {" \xB4", '\xB4'}, {" /", '/'}, {" >", '<'},
};

bool isLineEndPunctuation(char c) {
    return c == ' ' || c == '.' || c == '?' || c == '!';
}

}  // namespace

Parser::Parser(World& world, const GameFolder& folder) : world_(&world), folder_(&folder) {}

void Parser::bind(World& world, const GameFolder& folder) {
    world_ = &world;
    folder_ = &folder;
}

void Parser::resetLineState() {
    clearTexts(lineWords);
    clearTexts(lineClasses);
    clearTexts(clauseWords);
    clearTexts(clauseClasses);
    particleText.clear();
    prepWord.clear();
    directSpeech.clear();
    lastWordIndex = 0;
    clauseLastIndex = 0;
}

void Parser::forgetPlaces() {
    for (ParsedObject& object : objects) object.place = ObjectPlace::none;
}

void Parser::referPronounsTo(int item) {
    pronounItems[1] = item;
    pronounItems[2] = item;
}

void Parser::extractDirectSpeech() {
    for (const SpeechMark& mark : kSpeechMarks) {
        std::size_t blank = commandLine.find(mark.opening);
        if (blank == npos) continue;
        std::size_t open = blank + 1;
        std::size_t close = commandLine.find(mark.closing, open + 1);
        if (close == npos) {
            // A passage left open runs to the end of the line.
            commandLine += mark.closing;
            close = commandLine.size() - 1;
        }
        directSpeech = commandLine.substr(open + 1, close - open - 1);
        commandLine = commandLine.substr(0, open) + " -direct-" + commandLine.substr(close + 1);
        return;
    }
}

void Parser::splitLine() {
    clearTexts(lineWords);
    clearTexts(lineClasses);

    Text& line = commandLine;
    // A comma glued to the next word glues "and" to it as well; a comma before a blank
    // becomes a conjunction the clause split sees.
    for (std::size_t comma = line.find(','); comma != npos; comma = line.find(',', comma))
        line.replace(comma, 1, " and");
    for (std::size_t pair = line.find("  "); pair != npos; pair = line.find("  ", pair))
        line.erase(pair, 1);
    // A blank typed first means the same command; without this the first word would
    // not stand in slot 0 and the rules for first words would miss it.
    if (!line.empty() && line.front() == ' ') line.erase(0, 1);
    while (!line.empty() && isLineEndPunctuation(line.back())) line.pop_back();

    // Slots 29 and 30 stay empty: what does not fit stays in the command line.
    constexpr int kLastCutSlot = 28;
    int slot = 0;
    for (;;) {
        std::size_t blank = line.find(' ');
        if (blank == npos) {
            lineWords[slot] = line;
            line.clear();
            break;
        }
        lineWords[slot] = line.substr(0, blank);
        line.erase(0, blank + 1);
        if (slot == kLastCutSlot) break;
        ++slot;
    }
    lastWordIndex = slot;

    for (int i = 0; i <= lastWordIndex; ++i)
        if (!lineWords[i].empty() && lineWords[i].back() == '.') lineWords[i].pop_back();
}

void Parser::splitAndTagLine() {
    splitLine();
    tagWords();
}

}  // namespace marrowick
