/*
 * Holds the tips as English and Czech pairs and a 1-based number for the one shown, which
 * showAfter, next and previous move around the list.
 */
#include "world/tips.hpp"

namespace marrowick {

TipsOfTheDay::TipsOfTheDay(const GameFolder& folder)
    : TipsOfTheDay(readLines(folder.resolve(kTipsFile)).value_or(std::vector<Text>{})) {}

TipsOfTheDay::TipsOfTheDay(const std::vector<Text>& lines) {
    for (std::size_t i = 0; i < lines.size(); i += 2)
        tips_.push_back({lines[i], i + 1 < lines.size() ? lines[i + 1] : Text()});
    if (!tips_.empty()) number_ = 1;
}

void TipsOfTheDay::showAfter(std::string_view lastShown) {
    if (tips_.empty()) return;
    const int last = leadingNumber(lastShown);
    // With 5 tips, "3" shows tip 4, while "5", "0" or "x" show tip 1.
    number_ = last >= 1 && last < count() ? last + 1 : 1;
}

void TipsOfTheDay::next() {
    if (!tips_.empty()) number_ = number_ % count() + 1;
}

void TipsOfTheDay::previous() {
    if (!tips_.empty()) number_ = number_ == 1 ? count() : number_ - 1;
}

}  // namespace marrowick
