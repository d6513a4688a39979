// The parser's answer to a command that no rule and no built-in verb answered.

#include "parser/marks.hpp"
#include "parser/parser.hpp"
#include "parser/verb_codes.hpp"
#include "world/names.hpp"
#include "world/record.hpp"

namespace marrowick {

namespace {

// Calls `take` with each word of a list separated by commas or line ends, where a
// word in double quotes may hold blanks and commas; stops when `take` returns true.
template <typename Take>
void forEachListedWord(std::string_view content, Take&& take) {
    auto isSeparator = [](char c) { return c == ',' || c == '\r' || c == '\n'; };
    std::size_t p = 0;
    while (p < content.size()) {
        while (p < content.size() && (content[p] == ' ' || content[p] == '\t')) ++p;
        Text word;
        if (p < content.size() && content[p] == '"') {
            std::size_t close = content.find('"', p + 1);
            if (close == npos) close = content.size();
            word = Text(content.substr(p + 1, close - p - 1));
            p = close + 1;
            while (p < content.size() && !isSeparator(content[p])) ++p;
        } else {
            std::size_t end = p;
            while (end < content.size() && !isSeparator(content[end])) ++end;
            std::size_t last = end;
            while (last > p && (content[last - 1] == ' ' || content[last - 1] == '\t')) --last;
            word = Text(content.substr(p, last - p));
            p = end;
        }
        ++p;  // the separator
        if (!word.empty() && take(word)) return;
    }
}

bool isHereOrCarried(ObjectPlace place) {
    return place == ObjectPlace::here || place == ObjectPlace::carried;
}

// "the brass lamp" is quoted as "brass lamp"; each article is tried once, in turn.
void stripArticle(Text& phrase) {
    for (std::string_view article : {"the ", "a ", "an ", "some "})
        if (startsWithIgnoreCase(phrase, article)) phrase.erase(0, article.size());
}

}  // namespace

bool Parser::sceneryListHolds(std::string_view word) {
    if (otherWordsPath_.empty() || otherWordsRoot_ != folder_->root()) {
        otherWordsPath_ = folder_->resolve(paths::otherWords);
        otherWordsRoot_ = folder_->root();
    }
    auto content = readWholeFile(otherWordsPath_);
    if (!content) return false;
    if (!scenery_ || scenery_->file != *content) {
        auto scenery = std::make_shared<SceneryWords>();
        forEachListedWord(*content, [&](const Text& listed) {
            scenery->words.insert(toLower(listed));
            return false;
        });
        scenery->file = std::move(*content);
        scenery_ = std::move(scenery);
    }
    return scenery_->words.count(toLower(word)) > 0;
}

void Parser::replyToUnhandledCommand(ParsedCommand& command, Text& answer) {
    command.answeredByReplies = true;
    bool scenery = false;
    for (std::size_t n = 0; n < command.nouns.size() && n < 2 && !scenery; ++n)
        scenery = sceneryListHolds(command.nouns[n]);

    const int v = command.verbCode;
    const int item1 = command.objects[1].item;
    const int item2 = command.objects[2].item;
    const ObjectPlace place1 = command.objects[1].place;
    const ObjectPlace place2 = command.objects[2].place;
    const bool ambiguous1 = command.objects[1].ambiguous;
    const bool ambiguous2 = command.objects[2].ambiguous;
    const bool twoObjects = command.objectCount == 2;
    auto name = [this](int item) { return objectName(*world_, item); };
    auto has = [this](int item, std::string_view flag) {
        return hasFlag(world_->itemRecord(item), flag);
    };
    auto which = [&command](int k) {
        Text& phrase = command.objects[k].phrase;
        stripArticle(phrase);
        return "Which " + phrase + " do you mean? Be more specific.";
    };
    const Text tryOtherWords =
        "Sorry, I don't understand that. Maybe if you try different words...";

    // Every check that applies replaces the answer: the last one decides.
    answer = "I don't understand.";
    if (v != verb::unknown && item1 != 0) answer = "I can't do that.";
    if (item1 > 0 && place1 == ObjectPlace::elsewhere && !ambiguous1)
        answer = scenery ? "I can't." : "I can't, because " + name(item1) + " isn't here.";
    if (v == verb::use && isHereOrCarried(place1))
        answer = "Use " + name(item1) + " how? To do what? Please be more specific.";
    if (item2 > 0 && twoObjects && place2 == ObjectPlace::elsewhere && !ambiguous2)
        answer = scenery ? "I can't." : "I can't, because " + name(item2) + " isn't here.";
    if (v == verb::unknown && command.objectCount != 0)
        answer = "Sorry, I don't understand the command at all.";
    if (v == verb::unknown && command.objectCount == 0) answer = tryOtherWords;
    if (v == verb::unknown && command.objectCount == 1 && item1 > 0) answer = tryOtherWords;
    if (verb::inGroup(v, verb::useGroup) && item1 > 0 && world_->isItem(item1) &&
        world_->itemLocation[item1] == world_->currentRoom && has(item1, "get:1") &&
        place1 == ObjectPlace::here && !ambiguous1)
        answer = "First, I will have to pick " + name(item1) + " up, I think.";
    if (item2 > 0 && twoObjects && place2 == ObjectPlace::here && !ambiguous2 &&
        has(item2, "get:1"))
        answer = "First, I will have to pick " + name(item2) + " up, I think.";
    if (verb::inGroup(v, verb::wearGroup) && !has(item1, "wer:1") && !ambiguous1 &&
        isHereOrCarried(place1))
        answer = "I can't put " + name(item1) + " on, sorry!";
    if (verb::inGroup(v, verb::wornGroup) && has(item1, "wer:1") && !ambiguous1 &&
        place1 != ObjectPlace::worn)
        answer = "I can't take " + name(item1) + " off. I am not wearing " +
                 (has(item1, "plu:1") ? "them." : "it.");
    if (ambiguous1 && isAtHand(place1)) answer = which(1);
    if (twoObjects && ambiguous2 && isAtHand(place2)) answer = which(2);
    if (v == verb::goTo && ambiguous1) answer = which(1);
    if (isUnknown(place1)) answer = "I don't know what you're talking about.";
    if (isUnknown(place2)) answer = "I don't know what you're talking about.";
    if (v != verb::unknown && scenery && (isUnknown(place1) || isUnknown(place2)))
        answer = "I can't.";
    if (v != verb::unknown && item1 == 2) answer = "Please, be more specific.";
    if (scenery && v == verb::examine) answer = "I can't see anything special.";
}

}  // namespace marrowick
