#pragma once
// Nouns of the word list that a learner types in the other number: the list names a
// noun in the singular but not in the plural ("oar" without "oars"), or the other way
// round. The game does not know a form its list lacks, so these are the words a learner
// is told "I don't understand" for.

#include <string_view>
#include <unordered_set>
#include <vector>

#include "world/faults.hpp"
#include "world/files.hpp"

namespace marrowick {

// The plural of an English noun ("box" "boxes", "lady" "ladies", "shelf" "shelves",
// "fisherman" "fishermen", "child" "children"), lower-cased.
Text pluralOf(std::string_view noun);

// The words of the items' names written with a capital ("Mrs Letts", "Old Tom"),
// lower-cased: a noun of the list that is a person's name has no plural.
std::unordered_set<Text> namesOfPeople(const std::vector<Text>& itemRecords);

// One note per noun of a "*n" section (base word or further form) whose plural, or
// singular for a word that is a plural, no line of the list holds; names, uncountable
// nouns and the nouns that stand for pronouns ("everything", "me") need none. Lines
// count from 1.
FaultList nounsMissingForms(const std::vector<Text>& wordListLines,
                            const std::unordered_set<Text>& names = {});
// The same for the word list of a game folder, with the names of its items (nothing
// when the list cannot be read).
FaultList nounsMissingForms(const GameFolder& folder);

}  // namespace marrowick
