#pragma once
// The end screen's closing story, in the game's text markup: eight paragraphs, the
// last of them the victory code. Every front end shows this same text.

#include <string_view>

namespace marrowick {

inline constexpr std::string_view kVictoryCode = "KVZ38w702193D";

inline constexpr std::string_view kClosingStory =

    "After a long journey, I finally get home...!p!p"
    "I take the ten quindles out of my bag and set them in a circle on the floor of my room. "
    "For a while nothing happens. Then the quindles begin to glow, one after another, until the "
    "circle burns like a ring of lanterns, and a spirit slowly comes into their midst.!p"
    "!iYou have brought us all together again,i! he says. !iFor this you shall have your "
    "reward. Far in the west lies a treasure that no living soul has seen for a thousand years. "
    "Go now and find it.i!!p"
    "A bright light fills the room. When I can see again, I find myself standing on a vast "
    "prairie under an open sky, with the wind in the grass and a long, long road ahead, at the "
    "start of a new adventure.!p!p"
    "The !iVICTORY CODEi! is:!p"
    "!iKVZ38w702193Di!";

}  // namespace marrowick
