#include "turn/advice.hpp"
#include "parser/verb_codes.hpp"

#include <algorithm>
#include <bit>
#include <initializer_list>

#include "dictionary/dictfiles.hpp"
#include "dictionary/lookup.hpp"
#include "parser/marks.hpp"
#include "turn/game.hpp"
#include "world/names.hpp"
#include "world/record.hpp"

namespace marrowick {
namespace {

// The commands learners most often type in Czech, in the forms they type them (the
// imperative, the infinitive), folded to plain letters, with the game's English.
struct CzechCommand {
    std::string_view czech;
    std::string_view english;
};
constexpr CzechCommand kCzechCommands[] = {
    {"vezmi", "take"},
    {"vem", "take"},
    {"seber", "take"},
    {"vzit", "take"},
    {"zvedni", "pick up"},
    {"jdi", "go"},
    {"bez", "go"},
    {"jit", "go"},
    {"otevri", "open"},
    {"otevrit", "open"},
    {"zavri", "close"},
    {"zavrit", "close"},
    {"odemkni", "unlock"},
    {"odemknout", "unlock"},
    {"poloz", "put"},
    {"polozit", "put"},
    {"dej", "give"},
    {"dat", "give"},
    {"podivej", "look"},
    {"divej", "look"},
    {"prozkoumej", "examine"},
    {"prohledej", "search"},
    {"precti", "read"},
    {"cti", "read"},
    {"snez", "eat"},
    {"jez", "eat"},
    {"vypij", "drink"},
    {"pij", "drink"},
    {"zapni", "turn on"},
    {"vypni", "turn off"},
    {"zapal", "light"},
    {"rozsvit", "turn on"},
    {"oblec", "wear"},
    {"oblekni", "wear"},
    {"sundej", "take off"},
    {"svlekni", "take off"},
    {"vylez", "climb"},
    {"lez", "climb"},
    {"vysplhej", "climb"},
    {"zatahni", "pull"},
    {"tahni", "pull"},
    {"zatlac", "push"},
    {"tlac", "push"},
    {"zmackni", "press"},
    {"zeptej", "ask"},
    {"zeptat", "ask"},
    {"mluv", "talk to"},
    {"promluv", "talk to"},
    {"rekni", "say"},
    {"napis", "write"},
    {"pis", "write"},
    {"nakrm", "feed"},
    {"krm", "feed"},
    {"zazvon", "ring"},
    {"pouzij", "use"},
    {"hod", "throw"},
    {"pust", "drop"},
    {"odhod", "drop"},
    {"probud", "wake up"},
    {"vstan", "get up"},
    {"pockej", "wait"},
    {"cekej", "wait"},
    {"poslouchej", "listen"},
    {"kopej", "dig"},
    {"plav", "swim"},
    {"vesluj", "row"},
    {"privaz", "tie"},
    {"odvaz", "untie"},
    {"rozvaz", "untie"},
    {"dotkni", "touch"},
    {"hledej", "find"},
    {"spi", "sleep"},
    {"skoc", "jump"},
    {"zpivej", "sing"},
    {"krici", "shout"},
    {"sever", "north"},
    {"jih", "south"},
    {"vychod", "east"},
    {"zapad", "west"},
    {"nahoru", "up"},
    {"dolu", "down"},
    {"ven", "out"},
    {"dovnitr", "in"},
    {"domu", "home"},
    {"zpet", "back"},
    {"zpatky", "back"},
    {"na", ""},
    {"inventar", "inventory"},
    {"pomoc", "help"},
    {"napoveda", "hint"},
    {"mapa", "map"},
    {"slovnik", "dictionary"},
    {"konec", "quit"},
    {"uloz", "save"},
    {"nahraj", "load"},
};

// Czech prepositions, which a word-for-word English would leave out or get wrong ("plout
// na ostrov" is not "sail on island"): a Czech line that holds one is not translated,
// except "na" before a way, which English leaves out ("jdi na sever" is "go north").
constexpr std::string_view kCzechPrepositions[] = {"na",  "v",  "ve",   "k",    "ke", "z",
                                                   "ze",  "s",  "o",    "u",    "po", "pod",
                                                   "nad", "za", "pred", "mezi", "od", "pro"};

// English words the game does not use for the word it does: learners' "look below the
// mat" is the game's "look under the mat".
struct GameWord {
    std::string_view typed;
    std::string_view game;
};
constexpr GameWord kGameWords[] = {
    {"below", "under"}, {"beneath", "under"}, {"underneath", "under"}};

// Verbs whose tool Czech names in the instrumental ("klíčem"), which learners turn into
// "by the key": English opens a thing "with" it.
constexpr std::string_view kToolVerbs[] = {"open",  "unlock", "lock",  "light", "cut",
                                           "break", "hit",    "dig",   "fill",  "fix",
                                           "mend",  "burn",   "clean", "feed"};
// Verbs that join one thing "to" another, and what Czech makes learners put instead.
constexpr std::string_view kJoinVerbs[] = {"tie", "attach", "fasten", "fix"};
constexpr std::string_view kJoinWrongPreps[] = {"at", "on", "with", "onto"};
// Verbs that take their thing directly, where Czech has "with" ("hýbat s", "zvonit
// zvonem" read as "ring with"). Verbs whose "with" may name a tool ("open with the
// key") are not here.
constexpr std::string_view kDirectVerbs[] = {"move", "ring", "shake", "wave"};

// Verbs that take a thing only through a preposition ("look at", "listen to").
constexpr std::string_view kNeedsParticle[] = {"look", "listen", "talk",  "speak", "wait",  "knock",
                                               "sit",  "jump",   "point", "lie",   "shout", "call"};
// The particle a learner most likely meant, best first.
constexpr std::string_view kParticlePreference[] = {"at", "to", "for", "on", "in"};

// Prepositions of place that one letter separates but meaning decides.
constexpr std::string_view kPlacePrepositions[] = {"in", "on", "at"};
// A verb's particle as Czech makes learners type it, and the English one.
struct CzechCalque {
    std::string_view verb;
    std::string_view typed;
    std::string_view english;
};
constexpr CzechCalque kCzechCalques[] = {{"look", "on", "at"}};

// Words after which a Czech thing's English takes "the".
constexpr std::string_view kArticlePrepositions[] = {"to",    "in",   "on",   "at",  "into", "onto",
                                                     "under", "with", "from", "off", "up",   "of"};

// Verbs of going, the words learners put between them and a way, and the ways.
constexpr std::string_view kGoingVerbs[] = {"go", "walk", "run", "head", "come"};
constexpr std::string_view kTowards[] = {"to", "into", "towards", "on", "at"};
constexpr std::string_view kWays[] = {
    "north",     "south",     "east",       "west",       "northeast",  "northwest",
    "southeast", "southwest", "north-east", "north-west", "south-east", "south-west",
    "up",        "down",      "upstairs",   "downstairs", "home"};

// Verbs whose second thing stands after "to" (give something to somebody).
constexpr std::string_view kGiveVerbs[] = {"give", "offer", "hand", "pass", "show", "send"};
// Verbs whose second thing stands after "in" (put something in a box), and the
// prepositions Czech makes learners use instead ("dát do" is "put to").
constexpr std::string_view kPutVerbs[] = {"put", "place", "insert", "drop", "throw", "pour"};
constexpr std::string_view kPutWrongPreps[] = {"to", "at", "inside"};
// Things that English puts something "on" and things it puts something "in", for the
// things whose rules do not tell: a word that can be either ("boat") is in neither.
constexpr std::string_view kSurfaces[] = {
    "table", "desk",  "bed",   "shelf",  "bench", "counter", "floor", "ground", "chair",
    "stool", "anvil", "stove", "cooker", "mat",   "doormat", "step",  "tray",   "plate"};
constexpr std::string_view kContainers[] = {
    "box",      "drawer",    "bag",  "basket", "bucket", "barrel",  "wardrobe", "cupboard",
    "cabinet",  "chest",     "sack", "hole",   "well",   "pocket",  "pot",      "jar",
    "bottle",   "cup",       "oven", "sink",   "nest",   "postbox", "mailbox",  "letterbox",
    "envelope", "fireplace", "pond", "river",  "lake"};

// The verb codes of going somewhere.
constexpr int kGoFirst = verb::goTo;
constexpr int kGoLast = 515;

// Whether `b` is `a` with two neighbouring letters swapped.
bool isNeighbourSwap(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    std::size_t first = 0;
    while (first < a.size() && toLowerChar(a[first]) == toLowerChar(b[first])) ++first;
    if (first + 1 >= a.size()) return false;
    return toLowerChar(a[first]) == toLowerChar(b[first + 1]) &&
           toLowerChar(a[first + 1]) == toLowerChar(b[first]) &&
           equalsIgnoreCase(a.substr(first + 2), b.substr(first + 2));
}

bool isLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x8A;
}

// The highlight of a command; a blank keeps a last "i" from reading as the close mark.
Text highlight(std::string_view text) {
    Text out = "!i";
    out += text;
    if (!text.empty() && (text.back() == 'i' || text.back() == 'I')) out += ' ';
    out += "i!";
    return out;
}

Text quotedWord(std::string_view word) {
    return "'" + Text(word) + "'";
}

void addWords(std::string_view text, std::unordered_set<Text>& into) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !isLetter(static_cast<unsigned char>(text[i]))) ++i;
        std::size_t j = i;
        while (j < text.size() && isLetter(static_cast<unsigned char>(text[j]))) ++j;
        if (j > i) {
            Text word = toLower(text.substr(i, j - i));
            // The markup glues "i" and "p" to the words it marks.
            if (i >= 1 && text[i - 1] == '!' && (word[0] == 'i' || word[0] == 'p'))
                word.erase(0, 1);
            if (j < text.size() && text[j] == '!' && !word.empty() && word.back() == 'i')
                word.pop_back();
            if (!word.empty()) into.insert(std::move(word));
        }
        i = j;
    }
}

// The highlighted words of a text, in order ("!i" ... "i!").
std::vector<Text> highlightedWords(std::string_view text) {
    std::vector<Text> words;
    std::size_t at = 0;
    while ((at = text.find("!i", at)) != npos) {
        const std::size_t close = text.find("i!", at + 2);
        if (close == npos) break;
        std::unordered_set<Text> inside;
        std::string_view span = text.substr(at + 2, close - at - 2);
        std::size_t i = 0;
        while (i < span.size()) {
            while (i < span.size() && !isLetter(static_cast<unsigned char>(span[i]))) ++i;
            std::size_t j = i;
            while (j < span.size() && isLetter(static_cast<unsigned char>(span[j]))) ++j;
            if (j > i) words.push_back(toLower(span.substr(i, j - i)));
            i = j;
        }
        at = close + 2;
    }
    return words;
}

Text joinWords(const std::vector<Text>& words) {
    Text out;
    for (const Text& w : words) {
        if (w.empty()) continue;
        if (!out.empty()) out += ' ';
        out += w;
    }
    return out;
}

// A way typed as two words, written as English writes it: "north-east", "upstairs".
Text wayOfTwo(const Text& first, const Text& second) {
    const Text hyphened = first + "-" + second;
    return isOneOf(hyphened, kWays) ? hyphened : first + second;
}

constexpr int kPrepIn = 1;  // the places of "in" and "on" in the preposition list
constexpr int kPrepOn = 2;

int placeKey(int verbCode, int second) {
    return verbCode * 1000 + second;
}

PlaceRules indexPlaceRules(const World& world) {
    constexpr std::size_t kCodeLength = 11;  // verb, thing, preposition, thing
    PlaceRules index;
    const std::size_t count =
        std::min<std::size_t>(world.commandRuleCount, world.commandRules.size());
    for (std::size_t r = 0; r < count; ++r) {
        std::string_view rule = world.commandRules[r];
        const std::string_view codes = rule.substr(0, rule.find('/'));
        for (std::size_t at = 0; at < codes.size();) {
            std::size_t end = codes.find(':', at);
            if (end == npos) end = codes.size();
            const std::string_view code = codes.substr(at, end - at);
            at = end + 1;
            if (code.size() != kCodeLength ||
                !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
                continue;
            const int prep = (code[6] - '0') * 10 + (code[7] - '0');
            if (prep != kPrepIn && prep != kPrepOn) continue;
            const int verbCode = std::stoi(Text(code.substr(0, 3)));
            const int second = std::stoi(Text(code.substr(8)));
            index[placeKey(verbCode, second)].emplace_back(r, prep);
        }
    }
    return index;
}

// Whether "in" or "on" joins a thing to `second` after the verb: the game's own rules
// for the verb and that thing tell, by the preposition they accept or, where they take
// both, by the words of their answers ("in the circle"). Empty when they do not tell.
std::string_view placePreposition(const World& world, const PlaceRules& index, int verbCode,
                                  int second) {
    if (second <= 0 || verbCode <= 0) return {};
    const auto found = index.find(placeKey(verbCode, second));
    if (found == index.end()) return {};
    bool in = false;
    bool on = false;
    for (const auto& [rule, prep] : found->second) {
        in = in || prep == kPrepIn;
        on = on || prep == kPrepOn;
    }
    if (in != on) return in ? "in" : "on";
    const Text name = toLower(definiteName(world, second));
    bool saysIn = false;
    bool saysOn = false;
    for (const auto& [rule, prep] : found->second) {
        const Text text = toLower(fieldValue(world.commandRules[rule], "txt:"));
        saysIn = saysIn || text.find(" in " + name) != npos;
        saysOn = saysOn || text.find(" on " + name) != npos;
    }
    if (saysIn != saysOn) return saysIn ? "in" : "on";
    return {};
}

}  // namespace

WorldSnapshot WorldSnapshot::of(const World& world) {
    WorldSnapshot s;
    s.room = world.currentRoom;
    s.score = world.score;
    s.itemLocation = world.itemLocation;
    return s;
}

namespace {

// The letters a word holds, one bit each for a to z (case ignored); other characters
// share six bits, so that two words differ in their sets only where their letters do.
std::uint32_t lettersOf(std::string_view word) {
    std::uint32_t set = 0;
    for (char c : word) {
        const char l = toLowerChar(c);
        set |=
            l >= 'a' && l <= 'z' ? 1u << (l - 'a') : 1u << (26 + static_cast<unsigned char>(l) % 6);
    }
    return set;
}

// editDistance of two words already in lower case.
int lowerCaseDistance(std::string_view a, std::string_view b, int limit) {
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    if (std::abs(n - m) > limit) return limit + 1;
    // Three rows, kept between calls: a search compares a word with every word of the
    // lists, and allocating for each would cost more than the comparing.
    thread_local std::vector<int> prev2, prev, cur;
    prev2.assign(m + 1, 0);
    prev.resize(m + 1);
    cur.assign(m + 1, 0);
    for (int j = 0; j <= m; ++j) prev[j] = j;
    for (int i = 1; i <= n; ++i) {
        cur[0] = i;
        int rowBest = cur[0];
        for (int j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                cur[j] = std::min(cur[j], prev2[j - 2] + 1);
            rowBest = std::min(rowBest, cur[j]);
        }
        if (rowBest > limit) return limit + 1;
        std::swap(prev2, prev);
        std::swap(prev, cur);
    }
    return std::min(prev[m], limit + 1);
}

}  // namespace

int editDistance(std::string_view a, std::string_view b, int limit) {
    if (std::abs(static_cast<int>(a.size()) - static_cast<int>(b.size())) > limit) return limit + 1;
    return lowerCaseDistance(toLower(a), toLower(b), limit);
}

Text foldCzech(std::string_view word) {
    Text out;
    out.reserve(word.size());
    for (char ch : word) {
        switch (static_cast<unsigned char>(ch)) {
            case 0xE1:
            case 0xC1:
                out += 'a';
                break;
            case 0xE8:
            case 0xC8:
                out += 'c';
                break;
            case 0xEF:
            case 0xCF:
                out += 'd';
                break;
            case 0xE9:
            case 0xC9:
            case 0xEC:
            case 0xCC:
                out += 'e';
                break;
            case 0xED:
            case 0xCD:
                out += 'i';
                break;
            case 0xF2:
            case 0xD2:
                out += 'n';
                break;
            case 0xF3:
            case 0xD3:
                out += 'o';
                break;
            case 0xF8:
            case 0xD8:
                out += 'r';
                break;
            case 0x9A:
            case 0x8A:
                out += 's';
                break;
            case 0x9D:
            case 0x8D:
                out += 't';
                break;
            case 0xFA:
            case 0xDA:
            case 0xF9:
            case 0xD9:
                out += 'u';
                break;
            case 0xFD:
            case 0xDD:
                out += 'y';
                break;
            case 0x9E:
            case 0x8E:
                out += 'z';
                break;
            default:
                out += toLowerChar(ch);
        }
    }
    return out;
}

Advisor::Advisor(const GameFolder& folder) : folder_(folder) {}
Advisor::Advisor(const Advisor& other, const GameFolder& folder)
    : placeRules_(other.placeRules_), folder_(folder), lists_(other.lists_) {}
Advisor::~Advisor() = default;

void Advisor::learnLists(const Game& game) {
    if (lists_) return;
    auto lists = std::make_shared<Lists>();
    auto& known = lists->known;
    bool nounSection = false;
    bool verbSection = false;
    for (const Text& line : game.parser.wordListLines()) {
        if (!line.empty() && line.front() == '*') {
            nounSection = equalsIgnoreCase(line, "*n") || equalsIgnoreCase(line, "*adj");
            verbSection = equalsIgnoreCase(line, "*vb");
            continue;
        }
        const Text word = toLower(line.empty() || line.front() != '+' ? line : line.substr(1));
        if (word.empty()) continue;
        Known& k = known[word];
        k.noun = k.noun || nounSection;
        k.verb = k.verb || verbSection;
    }
    // The nouns and adjectives of the item records and the scenery words are known to
    // the game as well: the objects are found by them ("examine the ducks", "the sky").
    const World& world = game.world;
    for (int n = 1; n <= world.itemCount && n <= kMaxItems; ++n) {
        const Text& record = world.itemRecord(n);
        for (std::string_view key : {"nou=", "adj="})
            for (std::size_t at = record.find(key); at != npos; at = record.find(key, at + 1)) {
                const std::size_t start = at + key.size();
                const std::size_t end = record.find_first_of("/:", start);
                const Text word = toLower(record.substr(start, end == npos ? npos : end - start));
                if (!word.empty()) known[word].noun = true;
            }
    }
    if (auto scenery = readWholeFile(folder_.resolve(paths::otherWords))) {
        Text word;
        auto take = [&] {
            while (!word.empty() && (word.back() == ' ' || word.back() == '"')) word.pop_back();
            std::size_t lead = 0;
            while (lead < word.size() && (word[lead] == ' ' || word[lead] == '"')) ++lead;
            if (lead < word.size()) known[toLower(word.substr(lead))].noun = true;
            word.clear();
        };
        for (char c : *scenery) {
            if (c == ',' || c == '\r' || c == '\n')
                take();
            else
                word += c;
        }
        take();
    }
    for (const Text& line : game.parser.verbListLines()) {
        if (line.empty() || line.front() == '*') continue;
        Text phrase = toLower(line.front() == '+' ? line.substr(1) : line);
        while (!phrase.empty() && phrase.front() == ' ') phrase.erase(0, 1);
        if (phrase.empty()) continue;
        lists->verbPhrases.insert(phrase);
        const std::size_t blank = phrase.find(' ');
        const Text first = phrase.substr(0, blank);
        known[first].verb = true;
        if (blank != npos) {
            auto& particles = lists->particlesOf[first];
            const Text rest = phrase.substr(blank + 1);
            if (std::find(particles.begin(), particles.end(), rest) == particles.end())
                particles.push_back(rest);
        }
    }
    // `known` is complete: its entries stay where they are from here on.
    auto& byLength = lists->knownByLength;
    for (const auto& entry : known) {
        const std::size_t length = entry.first.size();
        if (byLength.size() <= length) byLength.resize(length + 1);
        byLength[length].push_back({&entry, lettersOf(entry.first)});
    }
    lists_ = std::move(lists);
}

std::unordered_set<Text> Advisor::seenWords(const Game& game) const {
    std::unordered_set<Text> seen;
    const World& world = game.world;
    addWords(game.description, seen);
    for (const Text& answer : world.historyAnswers) addWords(answer, seen);
    for (const Text& command : world.historyCommands) addWords(command, seen);
    for (int n = 1; n <= world.itemCount && n <= kMaxItems; ++n) {
        if (world.itemKnown[n] < 0) continue;
        const Text& record = world.itemRecord(n);
        addWords(fieldValue(record, "nm1:"), seen);
        addWords(fieldValue(record, "nou:"), seen);
    }
    return seen;
}

const std::unordered_map<Text, Text>& Advisor::foldedCzechFor(char first) {
    auto it = foldedCzech_.find(first);
    if (it != foldedCzech_.end()) return it->second;
    auto& map = foldedCzech_[first];
    // The letter and every Czech letter that folds to it begin files of their own.
    static const std::unordered_map<char, std::string_view> kVariants = {
        {'a', "\xE1"},     {'c', "\xE8"}, {'d', "\xEF"}, {'e', "\xE9\xEC"}, {'i', "\xED"},
        {'n', "\xF2"},     {'o', "\xF3"}, {'r', "\xF8"}, {'s', "\x9A"},     {'t', "\x9D"},
        {'u', "\xFA\xF9"}, {'y', "\xFD"}, {'z', "\x9E"}};
    Text letters(1, first);
    if (auto v = kVariants.find(first); v != kVariants.end()) letters += v->second;
    FoldedFolder folder(folder_.resolve("Dictionary\\Cze"));
    for (char letter : letters) {
        const auto path = folder.find(Text(1, letter) + ".dat");
        if (path.empty()) continue;
        const auto content = readWholeFile(path);
        if (!content) continue;
        // Records of four lines: the Czech word, the English word, its sound, a blank.
        std::string_view text = *content;
        std::array<std::string_view, 4> lines;
        std::size_t pos = 0;
        int line = 0;
        while (pos < text.size()) {
            std::size_t end = text.find('\n', pos);
            if (end == npos) end = text.size();
            std::string_view l = text.substr(pos, end - pos);
            if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
            lines[line++] = l;
            pos = end + 1;
            if (line == 4) {
                map.emplace(foldCzech(lines[0]), Text(lines[1]));
                line = 0;
            }
        }
    }
    return map;
}

std::optional<Text> czechCommand(std::string_view word) {
    const Text folded = foldCzech(word);
    for (const CzechCommand& c : kCzechCommands)
        if (folded == c.czech) return Text(c.english);
    return std::nullopt;
}

std::optional<Text> Advisor::czechToEnglish(std::string_view word) {
    const Text folded = foldCzech(word);
    if (folded.empty() || !isLetter(static_cast<unsigned char>(folded[0]))) return std::nullopt;
    if (!dictionary_) dictionary_ = std::make_unique<DictionaryFiles>(folder_);
    if (const RecordFile* file = dictionary_->czechFile(word)) {
        const auto found = file->find(word);
        if (!found.empty()) return Text(file->record(found.front())[1]);
    }
    const auto& map = foldedCzechFor(folded[0]);
    if (auto it = map.find(folded); it != map.end()) return it->second;
    return std::nullopt;
}

bool Advisor::isEnglish(std::string_view word) {
    if (!dictionary_) dictionary_ = std::make_unique<DictionaryFiles>(folder_);
    if (const RecordFile* file = dictionary_->englishFile(word))
        if (!file->find(word).empty()) return true;
    // Forms of an English word: the reduced form, or an irregular form of a list.
    const Text reduced = reducedWordForm(word);
    if (reduced != word)
        if (const RecordFile* file = dictionary_->englishFile(reduced))
            if (!file->find(reduced).empty()) return true;
    for (IrregularFile list : {IrregularFile::Verbs, IrregularFile::Nouns})
        if (const IrregularList* irregular = dictionary_->irregularList(list))
            if (!irregular->baseOf(word).empty()) return true;
    return false;
}

bool Advisor::isRealWord(std::string_view word) {
    if (!dictionary_) dictionary_ = std::make_unique<DictionaryFiles>(folder_);
    auto inFile = [this](std::string_view w) {
        const RecordFile* file = dictionary_->englishFile(w);
        if (!file) return false;
        for (std::uint32_t offset : file->find(w)) {
            const std::string_view headword = file->record(offset)[0];
            if (std::any_of(headword.begin(), headword.end(),
                            [](char c) { return c >= 'a' && c <= 'z'; }))
                return true;
        }
        return false;
    };
    if (inFile(word)) return true;
    const Text reduced = reducedWordForm(word);
    if (reduced != word && inFile(reduced)) return true;
    for (IrregularFile list : {IrregularFile::Verbs, IrregularFile::Nouns})
        if (const IrregularList* irregular = dictionary_->irregularList(list))
            if (!irregular->baseOf(word).empty()) return true;
    return false;
}

// The game's own form of a word typed in another form: a plural, a past tense, an "-ing".
std::optional<Text> Advisor::baseForm(std::string_view lower) {
    auto knownWord = [this](const Text& w) { return !w.empty() && lists_->known.count(w) > 0; };
    if (!dictionary_) dictionary_ = std::make_unique<DictionaryFiles>(folder_);
    for (IrregularFile list : {IrregularFile::Verbs, IrregularFile::Nouns})
        if (const IrregularList* irregular = dictionary_->irregularList(list)) {
            const Text base = toLower(irregular->baseOf(lower));
            if (knownWord(base)) return base;
        }
    const Text reduced = toLower(reducedWordForm(lower));
    if (reduced != lower && knownWord(reduced)) return reduced;
    // The plural of a word the game knows in the singular, and the other way round.
    for (std::string_view ending : {"es", "s"})
        if (endsWithIgnoreCase(lower, ending)) {
            const Text stem(lower.substr(0, lower.size() - ending.size()));
            if (knownWord(stem)) return stem;
        }
    for (std::string_view ending : {"s", "es"})
        if (knownWord(Text(lower) + Text(ending))) return Text(lower) + Text(ending);
    return std::nullopt;
}

std::optional<Advisor::Candidate> Advisor::closest(std::string_view lower, bool verbSlot,
                                                   bool afterDeterminer, std::string_view next,
                                                   const WordSet& seen, const WordSet& here) const {
    // Short words have too many neighbours to guess from two edits.
    const int limit = lower.size() <= 4 ? 1 : 2;
    std::optional<Candidate> best;
    const std::size_t low =
        lower.size() > static_cast<std::size_t>(limit) ? lower.size() - limit : 0;
    const std::size_t high = std::min(lower.size() + limit + 1, lists_->knownByLength.size());
    const std::uint32_t typedLetters = lettersOf(lower);
    for (std::size_t length = low; length < high; ++length)
        for (const Lists::NearCandidate& candidate : lists_->knownByLength[length]) {
            const auto& [word, known] = *candidate.entry;
            // Two edits are a guess only when the first letter stands.
            const int wordLimit = word[0] == lower[0] ? limit : std::min(limit, 1);
            if (std::abs(static_cast<int>(length) - static_cast<int>(lower.size())) > wordLimit ||
                std::popcount(typedLetters & ~candidate.letters) > wordLimit ||
                std::popcount(candidate.letters & ~typedLetters) > wordLimit)
                continue;
            const int d = lowerCaseDistance(lower, word, wordLimit);
            if (d > wordLimit) continue;
            if (afterDeterminer && known.verb && !known.noun) continue;
            // The room's text is read too, and cheaper to ask first.
            if (known.noun && !known.verb && !here().count(word) && !seen().count(word)) continue;
            int rank = here().count(word) ? 0 : seen().count(word) ? 1 : 2;
            if (verbSlot != known.verb) rank += 3;
            // A verb that makes a phrase with the next word ("look at") is the likelier one.
            if (verbSlot && known.verb && !next.empty() &&
                lists_->verbPhrases.count(word + " " + Text(next)))
                rank -= 1;
            const Candidate c{word, d, rank};
            if (!best || c.distance < best->distance ||
                (c.distance == best->distance &&
                 (c.rank < best->rank || (c.rank == best->rank && c.word < best->word))))
                best = c;
        }
    return best;
}

namespace {

// The words with the two at i and i + 1 made one: "blue bell" as "bluebell".
std::vector<Text> withJoined(const std::vector<Text>& words, std::size_t i, const Text& joined) {
    std::vector<Text> out(words.begin(), words.begin() + i);
    out.push_back(joined);
    out.insert(out.end(), words.begin() + i + 2, words.end());
    return out;
}

}  // namespace

std::vector<Text> Advisor::advise(const Game& game, const WorldSnapshot& before) {
    learnLists(game);
    const ParsedCommand& p = game.command;
    const World& world = game.world;
    // A way of two words typed as two ("go north east"): the game reads the last one
    // and goes there, so this one is said even after the move.
    if (p.clause.size() == 2 || p.clause.size() == 3) {
        std::vector<Text> typed;
        for (const ClauseWord& slot : p.clause) typed.push_back(toLower(slot.word));
        const bool going = typed.size() == 3 && isOneOf(typed[0], kGoingVerbs);
        const std::size_t first = going ? 1 : 0;
        // "go down stairs" is English as it stands: only the compass ways.
        if (typed.size() == first + 2 && isOneOf(typed[first] + "-" + typed[first + 1], kWays)) {
            const Text way = typed[first] + "-" + typed[first + 1];
            return {"In English you write " + way +
                    " as one word: " + highlight(going ? typed[0] + " " + way : way) + "."};
        }
    }
    // A command that moved the player, a thing or the score was understood.
    if (WorldSnapshot::of(world) != before) return {};
    if (game.answer.empty()) return {};

    // The clause's words as typed: the tagger marks an unlisted word with "..".
    std::vector<Text> words;
    for (const ClauseWord& slot : p.clause) {
        Text w = slot.word;
        if (w.size() > 2 && w.ends_with("..") && !lists_->known.count(toLower(w)))
            w.resize(w.size() - 2);
        words.push_back(std::move(w));
    }
    if (words.empty() || (words.size() == 1 && words[0].empty())) return {};

    auto isUnknown = [this](const Text& w) {
        if (w.empty() || equalsIgnoreCase(w, "-direct-")) return false;
        if (std::all_of(w.begin(), w.end(),
                        [](char c) { return (c >= '0' && c <= '9') || c == ':'; }))
            return false;
        return !lists_->known.count(toLower(w));
    };

    std::vector<Text> advice;
    std::optional<std::unordered_set<Text>> seenCache;
    auto seen = [&]() -> const std::unordered_set<Text>& {
        if (!seenCache) seenCache = seenWords(game);
        return *seenCache;
    };
    std::optional<std::unordered_set<Text>> hereCache;
    auto here = [&]() -> const std::unordered_set<Text>& {
        if (!hereCache) addWords(game.description, hereCache.emplace());
        return *hereCache;
    };
    // The room's text is part of what the player has read, and much shorter.
    auto wasRead = [&](const Text& lower) {
        return here().count(lower) > 0 || seen().count(lower) > 0;
    };
    // Whether advice may name the word: a word for a thing only when the player has read
    // it, or the form of it that they typed.
    auto namesThing = [&](const Text& english, const Text& typed = Text()) {
        if (english.empty()) return true;  // a word English leaves out
        if (!typed.empty() && wasRead(toLower(typed))) return true;
        // A word for a thing may be named only when the player has read it; a phrase is
        // judged by its first word.
        Text lower = toLower(english);
        lower = lower.substr(0, lower.find(' '));
        const auto it = lists_->known.find(lower);
        if (it == lists_->known.end()) return false;
        return !it->second.noun || it->second.verb || wasRead(lower);
    };

    // ---- Words that the game's lists do not hold: each gets its English, its form of
    // the game, or its nearest word; one corrected command shows all the changes.
    const bool hasUnknown = std::any_of(words.begin(), words.end(), isUnknown);
    std::vector<Text> fixed = hasUnknown ? words : std::vector<Text>();
    std::vector<Text> czech, czechUntranslated, unused;
    bool allMended = true;
    bool anyUnknown = false;
    // A further command of the line that is only a thing borrows the verb before it, as
    // the game does for a word it knows ("take the ladder and oars").
    bool borrow = false;
    bool mended = false;
    // A rule or a verb of the game that answered a command with a strange word in it
    // understood it well enough ("drink beer"), unless the strange word was the verb or
    // left a thing unknown.
    bool unknownThing = false;
    for (int k = 1; k <= p.objectCount && k <= kMaxObjects; ++k)
        unknownThing = unknownThing || p.objects[k].item == 0;
    const bool notUnderstood = p.answeredByReplies || p.verbCode == verb::unknown || unknownThing;
    for (std::size_t i = 0; hasUnknown && i < words.size(); ++i) {
        if (!isUnknown(words[i])) {
            // Czech verbs carry "se" or "si" ("zeptat se"), which the game reads as the
            // way south-east; English leaves it out.
            if (i > 0 && isOneOf(toLower(words[i]), {"se", "si"}) &&
                czechCommand(toLower(words[i - 1]))) {
                czech.push_back(words[i]);
                fixed[i].clear();
            }
            continue;
        }
        // The first half of a compound written as two words, whose second half the
        // parser may have written out as a longer word of its own: "king fisher" reads as
        // "king fisherman", and the game answers for the fisherman.
        if (i + 1 < words.size()) {
            const Text first = toLower(words[i]);
            const Text second = toLower(words[i + 1]);
            for (std::size_t k = second.size(); k >= 3; --k) {
                const Text joined = first + second.substr(0, k);
                const auto it = lists_->known.find(joined);
                if (it == lists_->known.end() || !namesThing(joined)) continue;
                return {"Did you mean " + highlight(joinWords(withJoined(words, i, joined))) + "?"};
            }
        }
        // A Czech command word is never understood, whatever the game made of the rest
        // ("zeptat se" goes south-east).
        if (!notUnderstood && !czechCommand(toLower(words[i]))) return {};
        anyUnknown = true;
        const Text lower = toLower(words[i]);
        const bool verbSlot = i == 0 || static_cast<int>(i) == p.verbIndex;
        const bool afterDeterminer =
            i > 0 && equalsIgnoreCase(p.markAt(static_cast<int>(i) - 1), "*det");
        const Text next = i + 1 < words.size() ? toLower(words[i + 1]) : Text();
        auto mend = [&](const Text& correction) {
            fixed[i] = correction;
            mended = true;
            const auto it = lists_->known.find(toLower(correction));
            if (i == 0 && game.commandBox.empty() && it != lists_->known.end() &&
                !it->second.verb && !game.previousVerbPhrase.empty())
                borrow = true;
        };
        const bool english = isEnglish(lower);
        // The commands of the table are Czech even where English has the same letters
        // ("sever"); other words only when English does not know them ("to").
        const std::optional<Text> command = czechCommand(lower);
        std::optional<Text> translation = command;
        if (!translation && !english) translation = czechToEnglish(lower);
        const std::optional<Text> nextCommand = czechCommand(next);
        const bool beforeWay = nextCommand && isOneOf(*nextCommand, kWays);
        if (translation && isOneOf(foldCzech(lower), kCzechPrepositions) && !beforeWay) {
            czechUntranslated.push_back(words[i]);
            allMended = false;
            continue;
        }
        if (translation) {
            Text first = *translation;
            if (const std::size_t comma = first.find(','); comma != npos) first.resize(comma);
            // A word of the command table names a command ("domu" is "go home"), never
            // a thing of a puzzle.
            if (command || namesThing(first)) {
                czech.push_back(words[i]);
                // Czech has no articles: a thing's word after a verb or a preposition
                // gets "the" in English ("jdi do kuchyne" is "go to the kitchen").
                const auto it = lists_->known.find(toLower(first));
                const Text before = i > 0 ? toLower(fixed[i - 1]) : Text();
                const Text lastBefore = before.substr(before.rfind(' ') + 1);
                const bool afterVerbOrPreposition =
                    i > 0 && (static_cast<int>(i) - 1 == p.verbIndex || i == 1 ||
                              isOneOf(p.markAt(i - 1), {"*prep", "*particle"}) ||
                              isOneOf(lastBefore, kArticlePrepositions));
                if (!command && !verbSlot && it != lists_->known.end() && it->second.noun &&
                    first.find(' ') == npos && afterVerbOrPreposition)
                    first = "the " + first;
                mend(first);
                continue;
            }
            // A Czech word whose English the game does not use may be a typo of one it
            // does ("kat" is Czech, "cat" is in the room).
            const auto c = closest(lower, verbSlot, afterDeterminer, next, seen, here);
            if (!command && c && c->distance == 1 && c->rank <= 0) {
                mend(c->word);
                continue;
            }
            czechUntranslated.push_back(words[i]);
            allMended = false;
            continue;
        }
        // A word of the room's own text is no mistake; only its form may be: it is
        // mended to a thing's word, never to a verb ("washing line" is not "wash line").
        const bool inText = here().count(lower) > 0;
        auto nounOnly = [&](const Text& w) {
            const auto it = lists_->known.find(w);
            return !inText || (it != lists_->known.end() && it->second.noun);
        };
        if (const auto w = std::find_if(std::begin(kGameWords), std::end(kGameWords),
                                        [&](const GameWord& g) { return g.typed == lower; });
            w != std::end(kGameWords) && lists_->known.count(Text(w->game))) {
            mend(Text(w->game));
            continue;
        }
        // Away from the verb's place a form is never mended to a word that is only a
        // verb: "the washing line" is no "wash line" in any room.
        auto fitsPlace = [&](const Text& w) {
            const auto it = lists_->known.find(w);
            return verbSlot || it == lists_->known.end() || it->second.noun || !it->second.verb;
        };
        const std::optional<Text> base = baseForm(lower);
        if (base && nounOnly(*base) && fitsPlace(*base) && namesThing(*base, lower)) {
            mend(*base);
            continue;
        }
        if (inText) continue;
        // A form of a word the game knows is no typo of another word ("ropes" is never
        // "roofs"), even while advice may not name the thing yet.
        if (base) {
            allMended = false;
            continue;
        }
        // A real English word is mended only where two neighbouring letters stand
        // swapped ("lien"): "closet" or "rug" are words of their own, not typos of
        // "close" or "run".
        if (auto c = closest(lower, verbSlot, afterDeterminer, next, seen, here);
            c && (!english || !isRealWord(lower) || isNeighbourSwap(lower, c->word))) {
            mend(c->word);
            continue;
        }
        allMended = false;
        if (english) unused.push_back(words[i]);
    }
    if (anyUnknown) {
        if (borrow) fixed.insert(fixed.begin(), game.previousVerbPhrase);
        auto listQuoted = [](const std::vector<Text>& list) {
            Text out;
            for (std::size_t k = 0; k < list.size(); ++k) {
                if (k > 0) out += k + 1 == list.size() ? " and " : ", ";
                out += quotedWord(list[k]);
            }
            return out + (list.size() == 1 ? " is" : " are");
        };
        std::vector<Text> czechAll = czech;
        czechAll.insert(czechAll.end(), czechUntranslated.begin(), czechUntranslated.end());
        if (!czechAll.empty()) {
            Text tip = listQuoted(czechAll) + " Czech.";
            tip += allMended ? " In English: " + highlight(joinWords(fixed)) + "."
                             : Text(" Please type your command in English.");
            advice.push_back(std::move(tip));
        } else if (allMended && mended) {
            advice.push_back("Did you mean " + highlight(joinWords(fixed)) + "?");
        }
        // A line in Czech gets the Czech tip alone: its Czech words are no English words
        // that the game lacks ("do" in "jdi do kuchyne").
        for (const Text& word : czechAll.empty() ? unused : std::vector<Text>()) {
            Text tip = "This game does not use the word " + quotedWord(word) + ".";
            std::vector<Text> offered;
            for (const Text& w : highlightedWords(game.description)) {
                const auto it = lists_->known.find(w);
                if (it == lists_->known.end() || !it->second.noun) continue;
                if (std::find(offered.begin(), offered.end(), w) == offered.end())
                    offered.push_back(w);
                if (offered.size() == 4) break;
            }
            if (!offered.empty()) {
                tip += " Try a word from the room's text, for example ";
                for (std::size_t k = 0; k < offered.size(); ++k) {
                    if (k > 0) tip += k + 1 == offered.size() ? " or " : ", ";
                    tip += highlight(offered[k]);
                }
                tip += ".";
            }
            advice.push_back(std::move(tip));
            break;  // one such word at a time
        }
        return advice;
    }

    // ---- The words are known: the way they stand together

    // A way named as a place to go to: Czech "jdi na jih" makes learners "go to south",
    // "go on east", "go to home", and a way of two words may stand as two ("north west").
    // The words decide, as the tagger reads a way as a verb of its own.
    if (words.size() >= 3 && isOneOf(toLower(words[0]), kGoingVerbs) &&
        isOneOf(toLower(words[1]), kTowards)) {
        const std::size_t first = equalsIgnoreCase(words[2], "the") ? 3 : 2;
        Text way;
        if (words.size() == first + 1 && isOneOf(toLower(words[first]), kWays))
            way = toLower(words[first]);
        else if (words.size() == first + 2 &&
                 isOneOf(toLower(words[first]) + toLower(words[first + 1]), kWays))
            way = wayOfTwo(toLower(words[first]), toLower(words[first + 1]));
        if (!way.empty())
            return {"In English you say " + highlight(toLower(words[0]) + " " + way) +
                    ", without '" + toLower(words[1]) + "'."};
    }

    // One word written as two ("blue bell", "sign post"), as learners split compounds
    // they have not seen written. Only where the verb or a thing stayed unknown (the
    // parser itself reads "door mat" as the doormat), or where the joined word is a
    // command of the game ("say blue bell"), which a rule may answer as it answers any
    // wrong word.
    const bool lineFailed = p.verbCode == verb::unknown || unknownThing;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const Text joined = toLower(words[i]) + toLower(words[i + 1]);
        const auto it = lists_->known.find(joined);
        if (it == lists_->known.end() || !(lineFailed || it->second.verb) || !namesThing(joined))
            continue;
        return {"Did you mean " + highlight(joinWords(withJoined(words, i, joined))) + "?"};
    }

    const int v = p.verbIndex;
    const Text verb = toLower(p.verbWord);
    if (verb.empty() || v >= static_cast<int>(words.size())) return {};
    auto phraseText = [&](int k) -> Text {
        const int item = p.objects[k].item;
        if (item > 0 && isAtHand(p.objects[k].place)) return objectName(world, item);
        return p.objects[k].phrase;
    };

    // A particle that is one letter off a particle of the verb ("turn of"). "In", "on"
    // and "at" are no typos of each other but a choice of meaning: Czech "na" makes
    // learners "look on" a thing they "look at", and a box is looked "in" only when it
    // is open, so these three get the calque's particle or none.
    if (v + 1 < static_cast<int>(words.size())) {
        const Text next = toLower(words[v + 1]);
        const auto particles = lists_->particlesOf.find(verb);
        if (particles != lists_->particlesOf.end() &&
            !lists_->verbPhrases.count(verb + " " + next) &&
            isOneOf(p.markAt(v + 1), {"*prep", "*particle"})) {
            std::optional<Text> best;
            if (isOneOf(next, kPlacePrepositions)) {
                for (const CzechCalque& c : kCzechCalques)
                    if (verb == c.verb && next == c.typed &&
                        std::find(particles->second.begin(), particles->second.end(),
                                  Text(c.english)) != particles->second.end())
                        best = Text(c.english);
            } else {
                for (const GameWord& g : kGameWords)
                    if (next == g.typed &&
                        std::find(particles->second.begin(), particles->second.end(),
                                  Text(g.game)) != particles->second.end())
                        best = Text(g.game);
                for (const Text& q : best ? std::vector<Text>() : particles->second) {
                    if (q.find(' ') != npos || editDistance(next, q, 1) != 1) continue;
                    if (!best || (q.starts_with(next) && !best->starts_with(next))) best = q;
                }
            }
            if (best) {
                std::vector<Text> fixed = words;
                fixed[v + 1] = *best;
                return {"Did you mean " + highlight(joinWords(fixed)) + "?"};
            }
        }
    }

    // Going to a place that is an exit of this room, named instead of its direction.
    const bool going = (p.verbCode >= kGoFirst && p.verbCode <= kGoLast) ||
                       p.verbCode == verb::climb || verb == "enter";
    if (going && !p.nouns.empty()) {
        for (int d = 1; d <= exits::kSlots; ++d) {
            const int target = game.exitTarget[d];
            if (target <= 0 || !world.isRoom(target)) continue;
            const Text name = toLower(fieldValue(world.roomRecord(target), "nme:"));
            for (const Text& nounWord : p.nouns) {
                const Text noun = toLower(nounWord);
                if (noun.empty() || name.find(noun) == npos) continue;
                // A place is named only when the player has been there or read of it.
                if (world.visitOf(target) == 0 && !wasRead(noun)) continue;
                const auto way = static_cast<exits::Direction>(d);
                return {"To go to the " + noun + ", type " + highlight(exits::command(way)) + "."};
            }
        }
    }

    // A verb that needs a preposition before its thing ("look the picture").
    if (p.particle.empty() && isOneOf(verb, kNeedsParticle) && p.objectCount >= 1 &&
        p.prepIndex != v + 1) {
        const auto particles = lists_->particlesOf.find(verb);
        if (particles != lists_->particlesOf.end()) {
            for (std::string_view q : kParticlePreference) {
                if (std::find(particles->second.begin(), particles->second.end(), Text(q)) ==
                    particles->second.end())
                    continue;
                std::vector<Text> fixed(words.begin(), words.begin() + v + 1);
                fixed.push_back(Text(q));
                fixed.insert(fixed.end(), words.begin() + v + 1, words.end());
                return {"In English you " + verb + " " + highlight(q) +
                        " something: " + highlight(joinWords(fixed)) + "."};
            }
        }
    }

    const Text verbPart =
        joinWords(std::vector<Text>(words.begin(), words.begin() + v + 1)) +
        (p.particle.empty() || p.markAt(v + 1) != "*particle" ? Text() : " " + words[v + 1]);
    // Two things joined by the wrong preposition.
    if (p.objectCount == 2 && !p.prepWord.empty()) {
        std::string_view right;
        if (isOneOf(verb, kPutVerbs) && isOneOf(p.prepWord, kPutWrongPreps)) {
            if (!placeRules_) placeRules_ = indexPlaceRules(world);
            right = placePreposition(world, *placeRules_, p.verbCode, p.objects[2].item);
            const Text phrase = toLower(p.objects[2].phrase);
            const Text noun = phrase.substr(phrase.rfind(' ') + 1);
            if (right.empty() && isOneOf(noun, kSurfaces)) right = "on";
            if (right.empty() && isOneOf(noun, kContainers)) right = "in";
        }
        if (isOneOf(verb, kGiveVerbs) && !equalsIgnoreCase(p.prepWord, "to")) right = "to";
        if (isOneOf(verb, kToolVerbs) && equalsIgnoreCase(p.prepWord, "by")) right = "with";
        if (isOneOf(verb, kJoinVerbs) && isOneOf(p.prepWord, kJoinWrongPreps)) right = "to";
        if (!right.empty()) {
            const Text fixed =
                verbPart + " " + phraseText(1) + " " + Text(right) + " " + phraseText(2);
            const int second = p.objects[2].item;
            const Text where = second > 0 && isAtHand(p.objects[2].place)
                                   ? indefiniteName(world, second)
                                   : Text(isOneOf(verb, kGiveVerbs) ? "somebody" : "something");
            return {"In English you " + verb + " something " + highlight(right) + " " + where +
                    ": " + highlight(fixed) + "."};
        }
    }
    // A word that names a thing where it stands: not an article, not a pronoun.
    auto isThingWord = [&](std::size_t i) {
        const auto it = lists_->known.find(toLower(words[i]));
        return it != lists_->known.end() && it->second.noun &&
               !isOneOf(p.markAt(static_cast<int>(i)), {"*det", "*pron"});
    };
    // "with" between a verb and its thing: "move with the barrels".
    if (isOneOf(verb, kDirectVerbs) && v + 1 < static_cast<int>(words.size()) &&
        equalsIgnoreCase(words[v + 1], "with") && p.objectCount == 1 &&
        !lists_->verbPhrases.count(verb + " with")) {
        std::vector<Text> fixed(words.begin(), words.begin() + v + 1);
        fixed.insert(fixed.end(), words.begin() + v + 2, words.end());
        return {"In English you say " + highlight(joinWords(fixed)) + ", without 'with'."};
    }
    // The one who gets the thing named first, after "to", as Czech word order allows:
    // "give to the baker the eggs" is "give the eggs to the baker".
    if (isOneOf(verb, kGiveVerbs) && v + 2 < static_cast<int>(words.size()) &&
        equalsIgnoreCase(words[v + 1], "to")) {
        std::size_t j = v + 2;
        while (j < words.size() && !isThingWord(j)) ++j;
        bool thingAfter = false;
        for (std::size_t i = j + 1; i < words.size(); ++i)
            thingAfter = thingAfter || isThingWord(i);
        if (j < words.size() && thingAfter) {
            std::vector<Text> fixed(words.begin(), words.begin() + v + 1);
            fixed.insert(fixed.end(), words.begin() + j + 1, words.end());
            fixed.push_back("to");
            fixed.insert(fixed.end(), words.begin() + v + 2, words.begin() + j + 1);
            return {"In English you " + verb + " something " + highlight("to") +
                    " somebody: " + highlight(joinWords(fixed)) + "."};
        }
    }
    // Two things without a preposition: "give the letter Mrs Letts". The tagger may read
    // the first noun as an adjective of the second, or the article as a thing of its
    // own, so the words decide: the first thing ends after its first noun (or a name of
    // two words that an item has), and "to" goes there. "give her the letter" and "give
    // Mrs Letts the letter" are English: a determiner after the first thing leaves the
    // line alone.
    if (isOneOf(verb, kGiveVerbs) && p.prepWord.empty() &&
        (p.objectCount == 1 || p.objectCount == 2)) {
        const int last = static_cast<int>(words.size()) - 1;
        int j = v + 1;
        while (j <= last && !isThingWord(j)) ++j;
        auto namesTogether = [&](int i) {
            const Text pair = toLower(words[i]) + " " + toLower(words[i + 1]);
            for (int n = 1; n <= world.itemCount && n <= kMaxItems; ++n)
                if (toLower(fieldValue(world.itemRecord(n), "nm1:")).find(pair) != npos)
                    return true;
            return false;
        };
        while (j < last && namesTogether(j)) ++j;
        bool determinerAfter = false;
        for (int i = j + 1; i <= last; ++i)
            determinerAfter = determinerAfter || isOneOf(p.markAt(i), {"*det"});
        // ...unless the first thing is the one in the hands: "give the bread the ducks"
        // gives the ducks away.
        const bool givenFirst = p.objectCount >= 1 && p.objects[1].place == ObjectPlace::carried;
        if (j < last && (!determinerAfter || givenFirst)) {
            std::vector<Text> fixed(words.begin(), words.begin() + j + 1);
            fixed.push_back("to");
            fixed.insert(fixed.end(), words.begin() + j + 1, words.end());
            return {"In English you " + verb + " something " + highlight("to") +
                    " somebody: " + highlight(joinWords(fixed)) + "."};
        }
    }
    return {};
}

}  // namespace marrowick
