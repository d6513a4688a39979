#pragma once
// The end screen's closing story, in the game's text markup: eight paragraphs, the
// last of them the victory code. Every front end shows this same text.

#include <string_view>

namespace marrowick {

inline constexpr std::string_view kClosingStory =

    "After a long journey, I finally get home...!p"
    "!p"
    "I put the last quindle in its hole, and the circle in Aunt Rose's round table is "
    "complete. One by one, the ten quindles begin to glow like little lanterns. Then "
    "a spirit, a small old man made of soft light, stands in the middle of the "
    "circle.!p"
    "!i\"Thank you, friend of Rose,\"i! he says. !i\"You brought us all home again, "
    "and you will have a reward. Far away in the west there is a treasure that nobody "
    "has seen for a thousand years. Go and find it!\"i!!p"
    "A bright light fills the room. When I can see again, the spirit is gone. Aunt "
    "Rose stands at the door and smiles. \"You found them all!\" On the table there "
    "is an old map of the west. A new adventure is waiting.!p"
    "!p"
    "The !iVICTORY CODEi! is:!p"
    "!iKVZ38w702193Di!";

}  // namespace marrowick
