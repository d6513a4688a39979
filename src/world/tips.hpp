#pragma once
// The tips of the day in tips.dat: pairs of lines, English then Czech, and which tip
// is shown, moving on from the number ini.dat keeps of the last one shown.

#include <string_view>
#include <vector>

#include "world/files.hpp"
#include "world/text.hpp"

namespace marrowick {

inline constexpr std::string_view kTipsFile = "Quindles\\data\\tips.dat";

struct Tip {
    Text english;
    Text czech;
};

class TipsOfTheDay {
  public:
    // Reads tips.dat; a missing file gives no tips. A last English line without its
    // Czech pair is still a tip.
    explicit TipsOfTheDay(const GameFolder& folder);
    explicit TipsOfTheDay(const std::vector<Text>& lines);

    int count() const { return static_cast<int>(tips_.size()); }
    // The tip shown, 1 to count(); 0 when there are none.
    int number() const { return number_; }
    const Tip& shown() const { return tips_[number_ - 1]; }

    // Shows the tip after `lastShown` (ini.dat's value), the first one after the last
    // tip or for a value that names none.
    void showAfter(std::string_view lastShown);
    // Both wrap around.
    void next();
    void previous();

  private:
    std::vector<Tip> tips_;
    int number_ = 0;
};

}  // namespace marrowick
