#pragma once
// What shows the game. The desktop program keeps the room description in a box at the
// top of the screen and has function keys; a terminal has neither, so the two answers
// of the game that speak of the screen (look, help) are answered for a terminal here.

#include <string_view>

namespace marrowick {

enum class FrontEnd { desktop, terminal };

// "look" in a terminal: the room again, after this opening.
inline constexpr std::string_view kTerminalLookOpening = "I look around.!p";

inline constexpr std::string_view kTerminalHelp =
    "I type short commands in English, for example !igo northi!, !iexamine the photoi!, "
    "!itake the notei! or !iput the note on the tablei!. When I don't know what to do, I "
    "type !ihinti!.!p"
    "!ilooki! shows the place again, !iinventoryi! (or !iii!) lists what I carry and "
    "!iscorei! tells my points. !imapi! lists the places I know, with my notes. !isavei! "
    "and !iloadi! keep my game in one of four slots, and !iquiti! ends the game.!p"
    "To look up an English word, I use the dictionary tool !imarrowick-dicti! in another "
    "terminal.";

}  // namespace marrowick
