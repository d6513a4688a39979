#pragma once
// Nouns of the word list that a learner types in the other number: the list names a
// noun in the singular but not in the plural ("oar" without "oars"), or the other way
// round. The game does not know a form its list lacks, so these are the words a learner
// is told "I don't understand" for.

#include <string_view>
#include <vector>

#include "world/faults.hpp"
#include "world/files.hpp"

namespace marrowick {

// The regular plural of an English noun ("box" "boxes", "lady" "ladies", "shelf"
// "shelves"); irregular nouns are the writer's to list.
Text regularPlural(std::string_view noun);

// One note per noun of a "*n" section (base word or further form) whose plural, or
// singular for a word that is a plural, no line of the list holds. Lines count from 1.
FaultList nounsMissingForms(const std::vector<Text>& wordListLines);
// The same for the word list of a game folder (nothing when it cannot be read).
FaultList nounsMissingForms(const GameFolder& folder);

}  // namespace marrowick
