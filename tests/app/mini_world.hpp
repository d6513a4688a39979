/*
 * Holds a whole game folder as a map from relative path to lines, filled by the constructor. A
 * test edits the lines of single files before calling writeTo, which hands each path and its lines
 * to TempFolder::writeLines. The named path constants are the keys of the files tests change most,
 * so a test can write files[MiniWorld::items] instead of spelling out the path.
 */
#pragma once
// The smallest game folder that plays: three rooms, six items, a few rules, the word
// and verb lists, initial.dat, ini.dat and four empty save slots. Tests change single
// lines of it and write it into a temporary folder.

#include <map>
#include <string>
#include <vector>

#include "support/temp_folder.hpp"

namespace marrowick::testing {

struct MiniWorld {
    // Game path with "/" -> lines (written with CR LF).
    std::map<std::string, std::vector<std::string>> files;

    static constexpr const char* items = "Quindles/data/items.dat";
    static constexpr const char* rooms = "Quindles/data/rooms.dat";
    static constexpr const char* commands = "Quindles/data/commands.dat";
    static constexpr const char* beforecom = "Quindles/data/beforecom.dat";
    static constexpr const char* initial = "Quindles/data/initial.dat";
    static constexpr const char* words = "Quindles/data/WordID.dat";
    static constexpr const char* verbs = "Quindles/data/verbs.dat";

    // Most lists start with a heading line and end with their own closing line ("itm:00", "rm:00",
    // "!end", "*end"), so a line a test adds must go before that last element.
    MiniWorld() {
        // Item 1 stays out of the way: taking item 1 gives the inventory's command code.
        files[items] = {
            "items",
            "loc:1/nm1:a sign/nm3:the sign/nou=sign/",
            "loc:-5/nm1:everything/nm2:everything/nm3:everything/nou=all/",
            "loc:2/nm1:a brass lamp/nm3:the../nou=lamp/adj=brass/get:1/exm:It is an old lamp./",
            "loc:2/nm1:a key/nm3:the key/nou=key/get:1/",
            "loc:2/nm1:a statue/nm3:the statue/nou=statue/",
            "loc:3/nm1:a box/nm3:the box/nou=box/get:1/gtl:3/",
            "itm:00",
        };
        files[rooms] = {
            "rooms",
            "rm:01/dsc:The beginning./nme:Start/exs:000000000000000000000000/shw:1/",
            "rm:02/dsc:A dusty hall with a !istatuei!./nme:Hall/exs:030000000000000000000000/"
            "shw:1/",
            "rm:03/dsc:A dark cellar./nme:Cellar/exs:000200000000000000000000/shw:1/",
            "rm:00",
        };
        files[commands] = {
            "commands",
            "* the statue answers being looked at",
            "301005/con:0=2/txt:The statue looks back at me./",
            "401/txt:I wave. Nothing else happens today./ret:4/",
            "402/txt:I have won./ret:3/",
            "!end",
        };
        files[beforecom] = {
            "per-turn rules",
            "con:0=3/adt:It is cold down here./",
            "!end",
        };
        // initial.dat has five header lines, then one line per item, 40 empty lines, and a closing
        // block ending in "!end".
        files[initial] = {"Hall", " 0 ", " 2 ", " 0 ", " 6 "};
        // The loop bound matches the six item lines of files[items].
        for (int item = 1; item <= 6; ++item) files[initial].push_back(" 0  -1 ");
        for (int i = 0; i < 40; ++i) files[initial].push_back("");
        // The braced list deduces as an initializer_list of const char*, so the literal lines can
        // be iterated directly.
        for (const char* line : {" 3 ", " 0 ", " 0 ", " 0 ", " 0 ", "", "", "", "", "!end"})
            files[initial].push_back(line);
        // clang-format off
        files[words] = {
            "*vb", "take", "drop", "examine", "inventory", "score", "load", "save", "quit",
            "map", "dictionary", "wave", "win", "jump", "north", "look", "help",
            "*prep", "in", "on", "at",
            "*det", "the", "a",
            "*conj", "and", "then",
            "*n", "lamp", "+light", "all", "key", "statue", "box", "sign",
            "*adj", "brass",
            "*end",
        };
        files[verbs] = {
            "*grp 0",
            "*grp 1", "take", "+get", "pick up", "",
            "*grp 2", "drop",
            "*grp 3", "examine", "+look at", "look",
            "*grp 4", "wave", "win", "jump",
            "*grp 5", "go", "run", "enter", "exit", "north",
            "*grp 8", "inventory", "score", "load", "save", "tips", "+help", "quit", "map", "dictionary",
            "*end",
        };
        // clang-format on
        files["Quindles/data/ini.dat"] = {"1", "No", "1", "", ""};
        // Slots are numbered from 1, giving saved1.sav to saved4.sav, each holding only the
        // "<empty>" line and " 0 ".
        for (int slot = 1; slot <= 4; ++slot)
            files["Quindles/saved/saved" + std::to_string(slot) + ".sav"] = {"<empty>", " 0 "};
    }

    // Writes every file, untouched ones included, so the folder holds the complete game each time.
    void writeTo(const TempFolder& folder) const {
        for (const auto& [path, lines] : files) folder.writeLines(path, lines);
    }
};

}  // namespace marrowick::testing
