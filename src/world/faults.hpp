#pragma once
// Faults in the game's data. They never stop the game; they are collected while
// loading and reported to whatever shows the game.

#include <vector>

#include "world/text.hpp"

namespace marrowick {

struct DataFault {
    Text file;     // game path, such as "Quindles\data\items.dat"
    int line = 0;  // line number in the file, 1 for the first line; 0 for the whole file
    Text message;
};

using FaultList = std::vector<DataFault>;

}  // namespace marrowick
