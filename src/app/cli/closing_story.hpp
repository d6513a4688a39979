#pragma once
// The closing story of the end screen, in the game's text markup: eight paragraphs, the
// last of them the victory code.

#include <string_view>

namespace marrowick::cli {

inline constexpr std::string_view kVictoryCode = "KVZ38w702193D";

inline constexpr std::string_view kClosingStory =
    "After a long journey, I finally get home..."
    "!p"
    ""
    "!p"
    "I take the ten quindles out of my bag one by one and set them on the old wooden floor in a "
    "circle, each in its own place, just as the faded book in the tower told me to do."
    "!p"
    "The air trembles and a pale spirit rises in their midst. \"!iYou have brought us home, "
    "traveller. Your reward is waiting for you where the river meets the sea, under the stone that "
    "never gets wet.i!\" he says, and he tells me of a treasure that was hidden there long ago by "
    "the people of Marrowick."
    "!p"
    "Then the room fades away. I stand alone on a vast prairie under a wide blue sky, with the "
    "wind in the tall dry grass, and I know that a new adventure is waiting for me beyond the far "
    "hills."
    "!p"
    ""
    "!p"
    "The !iVICTORY CODEi! is:"
    "!p"
    "!iKVZ38w702193Di!";

}  // namespace marrowick::cli
