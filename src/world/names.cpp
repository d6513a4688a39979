#include "world/names.hpp"

#include "world/record.hpp"

namespace marrowick {

Text indefiniteName(const World& world, int item) {
    return fieldValue(world.itemRecord(item), "nm1:");
}

Text definiteName(const World& world, int item) {
    const Text& rec = world.itemRecord(item);
    if (hasKey(rec, "nm2:")) return fieldValue(rec, "nm2:");
    Text name = fieldValue(rec, "nm1:");
    for (std::string_view article : {"a ", "an ", "some "})
        if (startsWithIgnoreCase(name, article)) return "the " + name.substr(article.size());
    return "the " + name;
}

Text objectName(const World& world, int item) {
    Text name = fieldValue(world.itemRecord(item), "nm3:");
    return equalsIgnoreCase(name, "the..") ? definiteName(world, item) : name;
}

}  // namespace marrowick
