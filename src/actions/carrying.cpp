/*
 * Carries out taking, dropping, the inventory and the check on how much the hands hold, by reading
 * and rewriting the World's per-item arrays: itemLocation holds each item's room, kCarried or
 * kWorn, and itemKnown is set or cleared alongside. take and drop read the parser's first object
 * (objects[1]) and the place it was found, hand "all" over to takeAll or dropAll, and write their
 * reply into game.answer. A single take or drop also describes the room again. carryCheck counts
 * the carried items against w.carryLimit and uses carryWarned so that the full-hands warning is
 * given only once per filling.
 */
#include "actions/actions.hpp"
#include "actions/verbs.hpp"
#include "world/names.hpp"
#include "world/record.hpp"

namespace marrowick {
namespace {

constexpr int kEverything = 2;  // "all" names this item: take and drop then act on all

// Both carried and worn items count as in hand: take refuses them and drop puts them in the room.
bool isCarriedOrWorn(ObjectPlace place) {
    return place == ObjectPlace::carried || place == ObjectPlace::worn;
}

// The first object when the command names exactly one item that the parser found.
int singleFoundItem(const ParsedCommand& p) {
    // Returns 0 unless the parser found the first object, its number lies in 1..kMaxItems and the
    // command names exactly one object; take and drop then leave game.answer untouched.
    int n = p.objects[1].item;
    if (!p.objects[1].found || n <= 0 || n > kMaxItems || p.objectCount != 1) return 0;
    return n;
}

int itemsIn(const World& w) {
    // Caps every item loop at kMaxItems even when the data's itemCount is larger, matching the
    // range singleFoundItem accepts.
    return std::min<int>(w.itemCount, kMaxItems);
}

void takeAll(Game& game) {
    World& w = game.world;
    std::vector<Text> names;
    for (int n = 1; n <= itemsIn(w); ++n) {
        // Only items lying in the current room with the get:1 flag are taken; each one taken is
        // also marked known.
        if (w.itemLocation[n] != w.currentRoom || !hasFlag(w.itemRecord(n), "get:1")) continue;
        names.push_back(objectName(w, n));
        w.itemLocation[n] = kCarried;
        w.itemKnown[n] = 1;
    }
    game.answer = names.empty() ? Text("I can't take anything here.")
                                : "Okay, I take " + highlightedList(names) + ".";
}

void dropAll(Game& game) {
    World& w = game.world;
    std::vector<Text> names;
    for (int n = 1; n <= itemsIn(w); ++n) {
        // Only carried items are dropped; worn ones stay on.
        if (w.itemLocation[n] != kCarried) continue;
        names.push_back(objectName(w, n));
        w.itemLocation[n] = w.currentRoom;
        w.itemKnown[n] = 1;
    }
    game.answer = names.empty() ? Text("I am not carrying anything.")
                                : "Okay, I drop " + highlightedList(names) + ".";
}

}  // namespace

void take(Game& game) {
    const ParsedCommand& p = game.command;
    if (p.objects[1].item == kEverything) {
        takeAll(game);
        return;
    }
    int n = singleFoundItem(p);
    // With no single found item the answer stays empty, so the dispatcher falls back to the
    // parser's replies.
    if (n == 0) return;
    Text name = objectName(game.world, n);
    // Places other than carried, worn or here set no answer at all.
    if (isCarriedOrWorn(p.objects[1].place)) {
        game.answer = "I can't. I already have " + name + ".";
    } else if (p.objects[1].place == ObjectPlace::here) {
        // Exactly "1": a "get:" value such as "10" does not make an item takeable here.
        if (fieldValue(game.world.itemRecord(n), "get:") == "1") {
            game.answer = "Okay, I take " + name + ".";
            game.world.itemLocation[n] = kCarried;
            game.describeRoom();
        } else {
            game.answer = "I can't take " + name + ".";
        }
    }
}

void drop(Game& game) {
    const ParsedCommand& p = game.command;
    if (p.objects[1].item == kEverything) {
        dropAll(game);
        return;
    }
    int n = singleFoundItem(p);
    if (n == 0) return;
    Text name = objectName(game.world, n);
    // An item not in hand gets the "don't have" reply if it could be taken, and a plain refusal if
    // it is fixed.
    if (p.objects[1].place == ObjectPlace::here || p.objects[1].place == ObjectPlace::elsewhere) {
        game.answer = hasFlag(game.world.itemRecord(n), "get:1")
                          ? "I can't. I don't have " + name + "."
                          : Text("I can't do that. Sorry.");
    } else if (isCarriedOrWorn(p.objects[1].place)) {
        game.answer = "Okay, I drop " + name + ".";
        game.world.itemLocation[n] = game.world.currentRoom;
        game.describeRoom();
    }
}

void inventory(Game& game) {
    World& w = game.world;
    std::vector<Text> carried;
    std::vector<int> worn;
    for (int n = 1; n <= itemsIn(w); ++n) {
        if (w.itemLocation[n] == kCarried) carried.push_back(indefiniteName(w, n));
        if (w.itemLocation[n] == kWorn) worn.push_back(n);
    }
    if (carried.empty()) {
        // Worn things are only mentioned alongside carried ones.
        game.answer = "I am not carrying anything.";
        return;
    }
    Text text = "I am carrying " + highlightedList(carried);
    if (!worn.empty()) {
        std::vector<Text> names;
        for (int n : worn) {
            names.push_back(indefiniteName(w, n));
            w.itemKnown[n] = 0;
        }
        text += ".!pI am wearing " + highlightedList(names);
    }
    game.answer = text + ".";
}

void carryCheck(Game& game) {
    World& w = game.world;
    // Worn items do not count toward the limit.
    int carried = 0;
    for (int n = 1; n <= itemsIn(w); ++n)
        if (w.itemLocation[n] == kCarried) ++carried;
    // carryWarned is cleared only when the load falls below the limit, so the warning comes again
    // after something is dropped and the hands fill up once more.
    if (carried < w.carryLimit) game.carryWarned = false;
    if (carried == w.carryLimit && !game.carryWarned) {
        game.carryWarned = true;
        game.appendToLastAnswer(
            "My hands are quite full. I don't think I will be able to carry anything else.");
    }
    if (carried > w.carryLimit) {
        // One more than the excess goes, so the hands are left with room for one thing.
        int toDrop = carried - w.carryLimit + 1;
        // For example, with carryLimit 5 and 7 carried, toDrop is 7 - 5 + 1 = 3: the three
        // lowest-numbered carried items go to the current room and 4 remain.
        for (int n = 1; n <= itemsIn(w) && toDrop > 0; ++n) {
            if (w.itemLocation[n] != kCarried) continue;
            w.itemLocation[n] = w.currentRoom;
            --toDrop;
        }
        game.appendToLastAnswer("My hands are full. I drop some things.");
    }
}

}  // namespace marrowick
