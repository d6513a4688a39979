/*
 * Builds a room's description text from its record and the world without changing either. roomText
 * and exitTargets pick a record's text and exits for a visit and variant; readRooms runs them for
 * every room and variant once, and roomReading fetches that result from the cache the room records
 * keep. ways names each exit as seen from the previous room, and exitsSentence lists those names.
 * thingsHere splits the visible items into seen and fresh, itemsSentence names them, and
 * composition joins everything into paragraphs with the "!p" markup.
 */
#include "turn/description.hpp"

#include <algorithm>
#include <optional>

#include "turn/markup.hpp"
#include "world/names.hpp"
#include "world/record.hpp"

namespace marrowick::description {

RoomText roomText(const Text& record, int visit, int textVariant) {
    RoomText out;
    // The room's own text starts at offset 10 and runs to the first '/' after it, or to the end; a
    // record of ten characters or fewer leaves the text empty.
    const std::size_t textEnd = record.find('/', 10);
    if (record.size() > 10) out.text = record.substr(10, textEnd == npos ? npos : textEnd - 10);
    // On a second visit, a record with "rbt:" replaces the plain text.
    if (visit == 2 && hasKey(record, "rbt:")) out.text = fieldValue(record, "rbt:");
    // A text variant of 1 to 4 whose "at" key is present overrides even the second-visit text; the
    // scene is taken only when that key is present, so without it the scene stays empty.
    if (textVariant >= 1 && textVariant <= 4) {
        const Text key = "at" + std::to_string(textVariant) + ":";
        if (hasKey(record, key)) {
            out.text = fieldValue(record, key);
            const Text scene = "pi" + std::to_string(textVariant) + ":";
            if (hasKey(record, scene)) out.scene = fieldValue(record, scene);
        }
    }
    return out;
}

std::array<std::int16_t, exits::kCount + 1> exitTargets(const Text& record, int exitsVariant) {
    // The fourth variant uses the first alternative, as the first does.
    Text value = fieldValue(record, "exs:");
    if (exitsVariant >= 1 && exitsVariant <= 4) {
        // Index 0 is never read because of the range check; variant 4 falls back to "ae1:", and a
        // missing alternative keeps "exs:".
        static const char* const kAlternatives[] = {"", "ae1:", "ae2:", "ae3:", "ae1:"};
        if (hasKey(record, kAlternatives[exitsVariant]))
            value = fieldValue(record, kAlternatives[exitsVariant]);
    }
    return exits::exitTargets(value);
}

namespace {

std::vector<RoomReading> readRooms(const std::vector<Text>& records) {
    std::vector<RoomReading> rooms(records.size());
    for (std::size_t r = 0; r < records.size(); ++r) {
        const Text& record = records[r];
        RoomReading& reading = rooms[r];
        // Visit 1 stands for every visit other than 2, matching RoomReading::textOf, so both
        // halves of the table are filled for all five variants.
        for (int variant = 0; variant <= 4; ++variant) {
            reading.text[0][variant] = roomText(record, 1, variant);
            reading.text[1][variant] = roomText(record, 2, variant);
            reading.exitTargets[variant] = exitTargets(record, variant);
        }
        reading.showExits = numberValue(record, "shw:");
        reading.roomGroup = numberValue(record, "rgr:");
    }
    return rooms;
}

}  // namespace

const RoomReading& roomReading(const World& world, int room) {
    // Rooms are numbered from 1, so room n is entry n - 1 of the reading.
    return world.roomRecords.derived<std::vector<RoomReading>>(readRooms)[room - 1];
}

Ways ways(const std::array<std::int16_t, exits::kCount + 1>& targets, int previousRoom) {
    using exits::Direction;
    Ways result;
    result.target = targets;
    bool backByDirection = false;
    for (int d = 1; d <= exits::kCount; ++d) {
        const std::string_view word = exits::word(static_cast<Direction>(d));
        // Only compass slots are named "back ..."; in and out keep their plain word.
        if (d <= exits::kCompassSlots && result.target[d] == previousRoom) {
            result.name[d].assign("back ").append(word);
            backByDirection = true;
        } else {
            result.name[d].assign(word);
        }
    }
    const int in = exits::slot(Direction::in);
    const int out = exits::slot(Direction::out);
    // Example: with previousRoom 5, a north exit to 5 gives "back north" and leaves the back slot
    // alone; if only out leads to 5, the back slot's target becomes 5.
    if (!backByDirection &&
        (result.target[in] == previousRoom || result.target[out] == previousRoom))
        result.target[exits::slot(Direction::back)] = static_cast<std::int16_t>(previousRoom);
    return result;
}

Text exitsSentence(const Ways& ways, int previousRoom) {
    // Ways back last. In and out are named too (a learner cannot guess a door that is
    // never mentioned), except when they lead back, which a "back" of the sentence
    // already names.
    const int in = exits::slot(exits::Direction::in);
    const int out = exits::slot(exits::Direction::out);
    std::vector<int> listed;
    // The first pass lists names not starting with "back", the second those that do, so ways back
    // come last.
    for (bool backPass : {false, true})
        for (int d = 1; d <= exits::kCount; ++d) {
            const bool inOrOut = d == in || d == out;
            if (inOrOut && ways.target[d] == previousRoom) continue;
            if (ways.target[d] > 0 && startsWithIgnoreCase(ways.name[d], "back") == backPass)
                listed.push_back(d);
        }
    if (listed.empty()) return "There are no obvious exits from here.";
    Text sentence = "I can go ";
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // With three entries this gives "a, b or c"; with two, "a or b".
        if (i > 0) sentence += i + 1 == listed.size() ? " or " : ", ";
        sentence.append("!i").append(ways.name[listed[i]]).append("i!");
    }
    sentence += '.';
    return sentence;
}

ThingsHere thingsHere(const World& world, int room) {
    ThingsHere things;
    // Read once: the lists the things go to could be the world's for all the compiler
    // knows, which would have it read the count again for every item.
    const int last = std::min<int>(world.itemCount, kMaxItems);
    const auto& location = world.itemLocation;
    for (int n = 1; n <= last; ++n) {
        if (location[n] != room || world.itemHidden[n]) continue;
        (world.itemKnown[n] == 1 ? things.seen : things.fresh).push_back(n);
    }
    return things;
}

Text itemsSentence(const World& world, const ThingsHere& things) {
    const auto& [seen, fresh] = things;
    Text sentence;
    // Room for the opening, the joins and a name of forty letters for each thing.
    sentence.reserve(40 + 48 * (seen.size() + fresh.size()));
    // For an empty room the opening is the whole sentence apart from the final '.', since both
    // lists then add no names.
    if (fresh.empty() && seen.empty())
        sentence = "There is nothing of interest here";
    else if (seen.empty())
        sentence = "I notice ";
    else if (fresh.empty())
        sentence = "I can only see ";
    else
        sentence = "I can see ";
    // The names are read once with the records.
    const ItemNames& known = itemNames(world);
    // Every number past the records names the same nothing, worked out once when met.
    std::optional<Text> definiteOfNone;
    std::optional<Text> indefiniteOfNone;
    std::vector<std::string_view> names;
    names.reserve(std::max(seen.size(), fresh.size()));
    auto appendNames = [&](const std::vector<int>& items, bool definite) {
        const std::vector<Text>& table = definite ? known.definite : known.indefinite;
        std::optional<Text>& ofNone = definite ? definiteOfNone : indefiniteOfNone;
        names.clear();
        for (int n : items) {
            if (n < static_cast<int>(table.size())) {
                names.push_back(table[n]);
            } else {
                // Every number past the table gets the same name, so it is worked out on the first
                // such number and reused for the rest.
                if (!ofNone) ofNone = definite ? definiteName(world, n) : indefiniteName(world, n);
                names.push_back(*ofNone);
            }
        }
        appendHighlightedList(sentence, names);
    };
    appendNames(seen, true);
    // The join appears only when both lists have names; otherwise the opening already fits the one
    // list.
    if (!fresh.empty() && !seen.empty()) sentence += ". I also notice ";
    appendNames(fresh, false);
    sentence += '.';
    return sentence;
}

Text composition(const World& world, const Text& roomText, const Text& itemsSentence,
                 const Text& exitsSentence, bool showExits) {
    Text description;
    description.reserve(roomText.size() + world.descriptionAddition.size() + itemsSentence.size() +
                        exitsSentence.size() + world.descriptionExtra.size() + 8);
    description += roomText;
    // The rules' addition continues the room text's paragraph after a space; each later part opens
    // a new "!p" paragraph.
    if (!world.descriptionAddition.empty())
        description.append(" ").append(world.descriptionAddition);
    description.append("!p").append(itemsSentence);
    if (showExits) description.append("!p").append(exitsSentence);
    if (!world.descriptionExtra.empty()) description.append("!p").append(world.descriptionExtra);
    return description;
}

}  // namespace marrowick::description
