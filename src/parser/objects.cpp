// Object phrases of the first clause and the items they mean.

#include <algorithm>
#include <unordered_map>

#include "parser/marks.hpp"
#include "parser/parser.hpp"
#include "parser/verb_codes.hpp"
#include "world/record.hpp"

namespace marrowick {

namespace {

// The plural rule: boxes, glasses, potatoes, matches, dishes lose "es"; berries ends in
// "y"; everything else loses its "s" (so shoes gives sho).
Text singularOf(std::string_view word) {
    for (std::string_view ending : {"sses", "xes", "oes", "ches", "shes"})
        if (endsWithIgnoreCase(word, ending)) return Text(word.substr(0, word.size() - 2));
    if (endsWithIgnoreCase(word, "ies")) return Text(word.substr(0, word.size() - 3)) + "y";
    return Text(word.substr(0, word.size() - 1));
}

bool callsItemBy(std::string_view record, std::string_view base) {
    const Text key = "nou=" + Text(base);
    return containsIgnoreCase(record, key + "/") || containsIgnoreCase(record, key + ":");
}

bool endsAName(char c) {
    return c == '/' || c == ':';
}

// The items each noun calls, lower-cased, in item order. A record calls an item by a
// base when "nou=", the base and "/" or ":" stand in it, so the text after every
// "nou=" up to the next "/" or ":" is such a noun; a base holding one of those two
// characters is the only kind this cannot answer for.
using NounIndex = std::unordered_map<Text, std::vector<int>>;

NounIndex indexNouns(const std::vector<Text>& records) {
    NounIndex index;
    for (int item = 1; item < static_cast<int>(records.size()); ++item) {
        const Text record = toLower(records[item]);
        for (std::size_t at = record.find("nou="); at != npos; at = record.find("nou=", at + 1)) {
            const std::size_t start = at + 4;
            std::size_t end = start;
            while (end < record.size() && !endsAName(record[end])) ++end;
            if (end == record.size()) continue;
            std::vector<int>& items = index[record.substr(start, end - start)];
            if (items.empty() || items.back() != item) items.push_back(item);
        }
    }
    return index;
}

// Whether the base names the item, from the index where it can answer.
class NounMatcher {
  public:
    NounMatcher(const NounIndex& index, const Text& base) : base_(base) {
        scan_ = std::any_of(base.begin(), base.end(), endsAName);
        if (scan_) return;
        auto found = index.find(toLower(base));
        if (found != index.end()) items_ = &found->second;
    }
    bool scans() const { return scan_; }
    // The items the base names, in rising order; only for a matcher that does not scan.
    const std::vector<int>* items() const { return items_; }
    // Items are asked in rising order.
    bool calls(int item, const Text& record) {
        if (scan_) return callsItemBy(record, base_);
        if (!items_) return false;
        while (next_ < items_->size() && (*items_)[next_] < item) ++next_;
        return next_ < items_->size() && (*items_)[next_] == item;
    }

  private:
    const Text& base_;
    bool scan_ = false;
    const std::vector<int>* items_ = nullptr;
    std::size_t next_ = 0;
};

}  // namespace

bool Parser::findBase(std::string_view word, std::string_view sectionMark, Text& base) {
    // The first line of the word in a section of the class, as a scan from the top
    // finds it; section marks themselves are never words here.
    // Read before currentClass_ changes, which happens only on the way out.
    const Text& carried = currentClass_;
    for (int e : wordLines(word)) {
        const Text& entry = words()[e];
        if (!entry.empty() && entry.front() == '*') continue;
        const Text& lineClass = classOfLine(e, carried);
        if (!equalsIgnoreCase(lineClass, sectionMark)) continue;
        currentClass_ = lineClass;
        const bool furtherForm = !entry.empty() && entry.front() == '+';
        const int baseLine = furtherForm ? wordIndex().base[e] : e;
        base = baseLine < 0 ? Text() : words()[baseLine];
        return true;
    }
    if (wordIndex().lastSection >= 0) currentClass_ = words()[wordIndex().lastSection];
    base.clear();
    return false;
}

void Parser::buildObjectPhrases() {
    objects[1].phrase.clear();
    objects[2].phrase.clear();
    nounCount = 0;
    nounWordIndex.fill(0);
    clearTexts(nounWords);
    objectCount = 0;
    prepIndex = 0;
    prepWord.clear();

    for (int s = 0; s <= clauseLastIndex; ++s) {
        if (!isOneOf(clauseClasses[s], {"*n", "*pron"})) continue;
        if (nounCount == kMaxNouns) break;
        ++nounCount;
        nounWordIndex[nounCount] = s;
        nounWords[nounCount] = clauseWords[s];
    }
    if (verbWord.empty()) return;

    const int items = std::min<int>(world_->itemCount, kMaxItems);
    auto isPronoun = [&](int n) {
        return equalsIgnoreCase(clauseClasses[nounWordIndex[n]], "*pron");
    };
    auto namesTwoNounItem = [&](int n) {
        for (int item = 1; item <= items; ++item) {
            const Text& rec = world_->itemRecord(item);
            if (hasFlag(rec, "2nn:1") && containsIgnoreCase(rec, nounWords[n]) &&
                containsIgnoreCase(rec, nounWords[n + 1]))
                return true;
        }
        return false;
    };

    int n = 1;
    while (n <= nounCount && objectCount < kMaxObjects) {
        const bool joined =
            n + 1 <= nounCount && !isPronoun(n) && !isPronoun(n + 1) && namesTwoNounItem(n);
        const int head = nounWordIndex[joined ? n + 1 : n];
        Text phrase = clauseWords[head];
        int start = head;
        if (joined) {
            // The look-back takes the first noun and the preposition between the two.
            bool prepSeen = false;
            for (int s = head - 1; s >= 0 && s >= head - 10; --s) {
                const Text& mark = clauseClasses[s];
                if (isOneOf(mark, {"*vb", "*adv", "*particle"})) break;
                if (equalsIgnoreCase(mark, "*prep")) {
                    if (prepSeen) break;
                    prepSeen = true;
                }
                phrase = clauseWords[s] + " " + phrase;
                --start;
            }
            n += 2;
        } else {
            for (int s = head - 1; s >= 0 && s >= head - 5; --s) {
                const Text& mark = clauseClasses[s];
                if (isOneOf(mark, {"*vb", "*adv", "*prep", "*particle"})) break;
                if (isOneOf(mark, {"*adj", "*det"})) {
                    phrase = clauseWords[s] + " " + phrase;
                    // One slot back per word taken, not back to the word's own slot.
                    --start;
                }
            }
            n += 1;
        }
        ++objectCount;
        objects[objectCount].phrase = phrase;
        objectPhraseStart[objectCount] = start;
        objectHeadIndex[objectCount] = head;
    }

    if (!objects[1].phrase.empty() && !objects[2].phrase.empty() &&
        objectPhraseStart[2] >= objectHeadIndex[1]) {
        for (int s = objectHeadIndex[1]; s <= objectPhraseStart[2]; ++s) {
            if (equalsIgnoreCase(clauseClasses[s], "*prep")) {
                prepIndex = s;
                prepWord = clauseWords[s];
            }
        }
    }
}

bool Parser::resolvePronoun(int k) {
    if (equalsIgnoreCase(objects[k].phrase, "there")) objects[k].phrase = "it";
    const Text& pronoun = objects[k].phrase;
    auto fits = [&](int antecedent) {
        // A number a rule put there that is no item cannot be meant.
        if (antecedent == 0 || !world_->isItem(antecedent)) return false;
        const Text& rec = world_->itemRecord(antecedent);
        const bool plural = hasFlag(rec, "plu:1");
        const bool male = hasFlag(rec, "psn:m");
        const bool female = hasFlag(rec, "psn:f");
        if (equalsIgnoreCase(pronoun, "it")) return !plural && !male && !female;
        if (equalsIgnoreCase(pronoun, "him")) return male && !plural;
        if (equalsIgnoreCase(pronoun, "her")) return female && !plural;
        return plural;  // them
    };
    int chosen = 0;
    if (pronounItems[1] != 0) {
        if (fits(pronounItems[1]))
            chosen = pronounItems[1];
        else if (fits(pronounItems[2]))
            chosen = pronounItems[2];
    }
    candidateItems_.clear();
    candidateValid_.clear();
    if (chosen == 0) {
        objects[k].place = ObjectPlace::unclearPronoun;
        return false;
    }
    candidateItems_.push_back(chosen);
    candidateValid_.push_back(true);
    return true;
}

void Parser::decidePlace(int k) {
    using verb::VerbGroup;
    const int v = verbCode;
    const VerbGroup group = verb::groupOf(v);
    // Every group but the room's looks into the room before worn clothes.
    const bool roomBeforeWorn = group != VerbGroup::none && group != VerbGroup::room;
    const int room = world_->currentRoom;
    matchedItems_.clear();

    // Runs one pass over the valid candidates; `tests` calls `hold` for each test that
    // holds, so the last holding test of the pass names the place.
    auto pass = [&](auto&& tests) {
        for (std::size_t c = 0; c < candidateItems_.size(); ++c) {
            if (!candidateValid_[c]) continue;
            const int item = candidateItems_[c];
            auto hold = [&](bool test, ObjectPlace place) {
                if (!test) return;
                objects[k].found = true;
                objects[k].place = place;
                if (static_cast<int>(matchedItems_.size()) < kMaxMatches)
                    matchedItems_.push_back(item);
            };
            tests(world_->itemLocation[item], world_->itemKnown[item], hold);
        }
    };
    auto elsewhere = [&](int L, int K, auto& hold) {
        hold(L != room && L != kCarried && L != kWorn && K != -1, ObjectPlace::elsewhere);
    };
    auto notFound = [&](int, int K, auto& hold) { hold(K == -1, ObjectPlace::notFound); };

    if (k == 1) {
        // The search order of each group is told in verb_codes.hpp.
        pass([&](int L, int, auto& hold) {
            hold(group == VerbGroup::room && L == room, ObjectPlace::here);
            hold(group == VerbGroup::hands && L == kCarried, ObjectPlace::carried);
            hold(group == VerbGroup::worn && L == kWorn, ObjectPlace::worn);
        });
        if (!matchedItems_.empty() && verb::alsoMeansThingsHere(v))
            pass([&](int L, int, auto& hold) { hold(L == room, ObjectPlace::here); });
        if (matchedItems_.empty())
            pass([&](int L, int, auto& hold) {
                hold(group == VerbGroup::room && L == kCarried, ObjectPlace::carried);
                hold(roomBeforeWorn && L == room, ObjectPlace::here);
                hold(group == VerbGroup::worn && L == kCarried, ObjectPlace::carried);
            });
        if (matchedItems_.empty())
            pass([&](int L, int, auto& hold) {
                hold(group == VerbGroup::room && L == kWorn, ObjectPlace::worn);
                hold(roomBeforeWorn && L == kWorn, ObjectPlace::worn);
                hold(group == VerbGroup::worn && L == room, ObjectPlace::here);
            });
    } else {
        pass([&](int L, int, auto& hold) { hold(L == kCarried, ObjectPlace::carried); });
        if (matchedItems_.empty())
            pass([&](int L, int, auto& hold) { hold(L == room, ObjectPlace::here); });
        if (matchedItems_.empty())
            pass([&](int L, int, auto& hold) { hold(L == kWorn, ObjectPlace::worn); });
    }
    if (matchedItems_.empty()) pass(elsewhere);
    if (matchedItems_.empty()) pass(notFound);

    objects[k].ambiguous = matchedItems_.size() >= 2 && matchedItems_[0] != matchedItems_[1];
    if (matchedItems_.empty())
        objects[k].item = 0;
    else if (!objects[k].ambiguous || v == verb::goTo)
        objects[k].item = matchedItems_[0];
    else
        objects[k].item = 0;
}

void Parser::resolveObjects() {
    const int items = std::min<int>(world_->itemCount, kMaxItems);
    for (int k = 1; k <= objectCount; ++k) {
        candidateItems_.clear();
        candidateValid_.clear();
        objects[k].item = 0;
        objects[k].found = false;
        objects[k].ambiguous = false;
        const int start = objectPhraseStart[k];
        const int head = objectHeadIndex[k];

        bool hasNoun = false;
        std::vector<Text> bases;
        for (int s = start; s <= head; ++s) {
            if (!equalsIgnoreCase(clauseClasses[s], "*n")) continue;
            hasNoun = true;
            const Text& word = clauseWords[s];
            Text base;
            if (findBase(word, "*n", base) ||
                (endsWithIgnoreCase(word, "s") && findBase(singularOf(word), "*n", base)))
                bases.push_back(base);
        }
        if (hasNoun && bases.empty()) {
            objects[k].place = ObjectPlace::unknownNoun;
            continue;
        }

        const NounIndex& nouns = world_->itemRecords.derived<NounIndex>(indexNouns);
        std::vector<NounMatcher> matchers;
        for (const Text& base : bases) matchers.emplace_back(nouns, base);
        auto tryItem = [&](int item) {
            for (NounMatcher& matcher : matchers) {
                if (static_cast<int>(candidateItems_.size()) == kMaxCandidates) break;
                if (matcher.calls(item, world_->itemRecord(item))) {
                    candidateItems_.push_back(item);
                    candidateValid_.push_back(true);
                }
            }
        };
        // Without a base that needs the records searched, only the items the index
        // gives for the bases can be called, so those are the only ones tried.
        if (std::any_of(matchers.begin(), matchers.end(),
                        [](const NounMatcher& m) { return m.scans(); })) {
            for (int item = 1; item <= items; ++item) tryItem(item);
        } else {
            std::vector<int> called;
            for (const NounMatcher& matcher : matchers)
                if (matcher.items())
                    called.insert(called.end(), matcher.items()->begin(), matcher.items()->end());
            std::sort(called.begin(), called.end());
            called.erase(std::unique(called.begin(), called.end()), called.end());
            for (int item : called) {
                if (item > items) break;
                tryItem(item);
            }
        }

        for (std::size_t c = 0; c < candidateItems_.size(); ++c) {
            const Text& rec = world_->itemRecord(candidateItems_[c]);
            const Text name = fieldValue(rec, "nm1:");
            for (int s = start; s <= head; ++s) {
                if (!equalsIgnoreCase(clauseClasses[s], "*adj")) continue;
                const Text& adjective = clauseWords[s];
                Text base;
                if (!findBase(adjective, "*adj", base)) continue;  // unlisted: fits all
                if (!containsIgnoreCase(rec, "adj=" + base) && !containsIgnoreCase(name, base) &&
                    !containsIgnoreCase(name, adjective))
                    candidateValid_[c] = false;
            }
        }

        if (isOneOf(objects[k].phrase, {"it", "him", "her", "them", "there"}) && !resolvePronoun(k))
            continue;
        decidePlace(k);
    }

    for (int k = 1; k <= objectCount; ++k) pronounItems[k] = objects[k].item;
    if (objectCount < kMaxObjects) pronounItems[objectCount + 1] = 0;

    for (int k = 1; k <= objectCount; ++k) {
        const int item = objects[k].item;
        if (item > 0 && world_->isItem(item) && isAtHand(objects[k].place))
            world_->itemKnown[item] = 1;
    }
}

}  // namespace marrowick
