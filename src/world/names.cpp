/*
 * Turns the "nm1:", "nm2:" and "nm3:" values of an item's record into the names answers use,
 * either for one item or for all records at once through a table derived from the item records.
 */
#include "world/names.hpp"

#include "world/record.hpp"

namespace marrowick {

namespace {

Text definiteNameOf(const Text& rec) {
    if (hasKey(rec, "nm2:")) return fieldValue(rec, "nm2:");
    Text name = fieldValue(rec, "nm1:");
    // Only an article followed by a space is cut, and case is ignored: "Some bread" becomes "the
    // bread", while "apple" without an article becomes "the apple".
    for (std::string_view article : {"a ", "an ", "some "})
        if (startsWithIgnoreCase(name, article)) return "the " + name.substr(article.size());
    return "the " + name;
}

ItemNames readItemNames(const std::vector<Text>& records) {
    ItemNames names;
    names.indefinite.reserve(records.size());
    names.definite.reserve(records.size());
    for (const Text& rec : records) {
        names.indefinite.push_back(fieldValue(rec, "nm1:"));
        names.definite.push_back(definiteNameOf(rec));
    }
    return names;
}

}  // namespace

const ItemNames& itemNames(const World& world) {
    return world.itemRecords.derived<ItemNames>(readItemNames);
}

Text indefiniteName(const World& world, int item) {
    return fieldValue(world.itemRecord(item), "nm1:");
}

Text definiteName(const World& world, int item) {
    return definiteNameOf(world.itemRecord(item));
}

Text objectName(const World& world, int item) {
    Text name = fieldValue(world.itemRecord(item), "nm3:");
    // The "the.." mark is matched ignoring case, so "The.." also yields the definite name.
    return equalsIgnoreCase(name, "the..") ? definiteName(world, item) : name;
}

}  // namespace marrowick
