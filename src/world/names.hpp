#pragma once
// The three names of an item that answers use.

#include <vector>

#include "world/world.hpp"

namespace marrowick {

// "nm1:": the name with its indefinite article ("a lamp", "some bread").
Text indefiniteName(const World& world, int item);
// "nm2:" when present, else "the " and the indefinite name less its article.
Text definiteName(const World& world, int item);
// "nm3:", or the definite name where that value is "the..".
Text objectName(const World& world, int item);

// The indefinite and the definite name of every item, read once from the item records
// and kept with them until they change; the room description names its things on every
// turn. Entry n is item n's, as long as there are records.
struct ItemNames {
    std::vector<Text> indefinite;
    std::vector<Text> definite;
};
const ItemNames& itemNames(const World& world);

}  // namespace marrowick
