#pragma once
// A small game of the tests' own: a word list, a verb list and items, and a parser
// driven the way the turn cycle drives it, seen through the commands it makes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "parser/parser.hpp"
#include "support/temp_folder.hpp"

namespace marrowick::testing {

// Verbs before nouns before adjectives, so that words in two classes read "?*vb*n",
// "?*vb*adj" and "?*n*adj". Sections of a class may come back ("*prep" at the end is
// a second preposition section, which the preposition numbers never reach).
// clang-format off
inline const std::vector<std::string> kWordList = {
    "*vb", "take", "+grab", "look", "examine", "put", "give", "open", "pick", "wear", "use",
        "drop", "light", "tie", "get", "type", "say", "clear", "inventory",
    "*prep", "in", "on", "up", "out", "of", "with", "+using", "to", "at", "off",
    "*det", "the", "a", "an", "some",
    "*pron", "it", "him", "her", "them", "there",
    "*conj", "and", "then",
    "*n", "lamp", "+lantern", "box", "key", "match", "glass", "potato", "dish", "berry", "shoe",
        "apple", "pear", "man", "door", "table", "rope", "post", "wire", "hat", "coin", "car",
        "light", "brass", "statue", "stair", "unicorn", "all", "tree", "clear", "note",
    "*adj", "old", "+aged", "brass", "open", "red", "clear",
    "*adv", "quickly",
    "*prep", "behind",
    "*end", "afterend",
};
// clang-format on

// Codes: take 101, get outof 102, the empty phrase 103, drop 201, put 202, look at 203,
// give 204, tie 205, examine 301, open 401, light 402, go to and a lone up 501, wear 601,
// take off 701, inventory 801, type and type in 901, say 902.
// clang-format off
inline const std::vector<std::string> kVerbList = {
    "*grp 1", "take", "+pick up", "+grab", "get outof", "",
    "*grp 2", "drop", "put", "look at", "give", "tie",
    "*grp 3", "examine", "+look",
    "*grp 4", "open", "light",
    "*grp 5", "go to", "+ up",
    "*grp 6", "wear",
    "*grp 7", "take off",
    "*grp 8", "inventory",
    "*grp 9", "type", "+type in", "say",
    "*end",
};
// clang-format on

struct TestItem {
    std::string record;
    int location;
    int known = 1;
};

class ParserTest : public ::testing::Test {
  protected:
    ParserTest() {
        folder.writeLines("Quindles/data/WordID.dat", kWordList);
        folder.writeLines("Quindles/data/verbs.dat", kVerbList);
        load();
        world.currentRoom = 4;
    }

    void load() {
        parser = std::make_unique<Parser>(world, game);
        FaultList faults;
        parser->loadWordLists(faults);
        loadFaults = faults;
    }

    void setItems(const std::vector<TestItem>& items) {
        world.itemRecords.assign(1, Text());
        world.itemLocation.fill(0);
        world.itemKnown.fill(0);
        for (std::size_t i = 0; i < items.size(); ++i) {
            world.itemRecords.push_back(items[i].record);
            world.itemLocation[i + 1] = static_cast<std::int16_t>(items[i].location);
            world.itemKnown[i + 1] = static_cast<std::int16_t>(items[i].known);
        }
        world.itemCount = static_cast<std::int16_t>(items.size());
    }

    // One typed line, the first command of it, as the turn cycle parses it.
    const ParsedCommand& parse(const std::string& line) {
        parser->resetLineState();
        return parseRest(line);
    }

    // A further command of the same typed line; the places are forgotten as the turn
    // cycle forgets them after every command.
    const ParsedCommand& parseRest(const std::string& text) {
        parser->forgetPlaces();
        command = parser->parse(text);
        return command;
    }

    // The clause's marks, words, or words with their marks, joined by blanks.
    std::string marks() const {
        return joined([](const ClauseWord& w) { return w.mark; });
    }
    std::string words() const {
        return joined([](const ClauseWord& w) { return w.word; });
    }
    std::string clause() const {
        return joined([](const ClauseWord& w) { return w.word + "/" + w.mark; });
    }
    template <typename Show>
    std::string joined(Show&& show) const {
        std::string out;
        for (std::size_t i = 0; i < command.clause.size(); ++i)
            out += (i ? " " : "") + show(command.clause[i]);
        return out;
    }

    TempFolder folder;
    GameFolder game{folder.path()};
    World world;
    std::unique_ptr<Parser> parser;
    ParsedCommand command;  // the command parsed last
    FaultList loadFaults;
};

}  // namespace marrowick::testing
