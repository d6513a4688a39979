#include <array>

#include "actions/actions.hpp"

namespace marrowick {
namespace {

// The figurines have fixed numbers; the game data puts them there.
constexpr std::array<int, 10> kFigurines = {11, 12, 87, 88, 89, 90, 91, 92, 93, 94};
// A figurine put in its place by a rule.
constexpr int kFigurineInPlace = -2;

constexpr std::array<std::string_view, 11> kCountPhrases = {
    "are no quindles",    "is one quindle",    "are two quindles", "are three quindles",
    "are four quindles",  "are five quindles", "are six quindles", "are seven quindles",
    "are eight quindles", "are nine quindles", "are ten quindles"};

}  // namespace

void countFigurines(Game& game) {
    int inPlace = 0;
    for (int n : kFigurines)
        if (game.world.itemLocation[n] == kFigurineInPlace) ++inPlace;
    game.answer += " There " + Text(kCountPhrases[inPlace]) + " inside.";
}

}  // namespace marrowick
