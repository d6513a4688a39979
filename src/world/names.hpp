#pragma once
// The three names of an item that answers use.

#include "world/world.hpp"

namespace marrowick {

// "nm1:": the name with its indefinite article ("a lamp", "some bread").
Text indefiniteName(const World& world, int item);
// "nm2:" when present, else "the " and the indefinite name less its article.
Text definiteName(const World& world, int item);
// "nm3:", or the definite name where that value is "the..".
Text objectName(const World& world, int item);

}  // namespace marrowick
