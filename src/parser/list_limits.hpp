#pragma once
// How many lines the word list (WordID.dat) and the verb list (verbs.dat) may hold before
// their "*end"; the game ignores the rest, and the data check reports it.

namespace marrowick {

// The word list holds every noun in both numbers and every verb in the forms learners
// type, so it is the longer one; the verb list's codes cannot number more than 99 verbs
// in each of ten groups anyway.
inline constexpr int kMaxWordListLines = 2000;
inline constexpr int kMaxVerbListLines = 500;

}  // namespace marrowick
