#include <gtest/gtest.h>

#include "support/recording_effects.hpp"
#include "turn/game.hpp"

namespace marrowick {
namespace {

using Style = StyledRun::Style;
using testing::RecordingEffects;

class Transcript : public ::testing::Test {
  protected:
    RecordingEffects effects;
    Game game{GameFolder("/nonexistent"), effects};

    std::vector<Text> lines() const {
        return {game.transcriptLines.begin(),
                game.transcriptLines.begin() + game.transcriptLineCount};
    }
};

TEST(Markup, ParagraphsAndHighlights) {
    EXPECT_EQ(renderMarkup("I take !ithe lampi!.!pNow what?"),
              (std::vector<StyledRun>{{Style::plain, "I take "},
                                      {Style::highlighted, "the lamp"},
                                      {Style::plain, "."},
                                      {Style::paragraphEnd, ""},
                                      {Style::plain, "Now what?"},
                                      {Style::paragraphEnd, ""}}));
    // An open highlight runs to the end of its paragraph only.
    EXPECT_EQ(renderMarkup("a !ib!pc"), (std::vector<StyledRun>{{Style::plain, "a "},
                                                                {Style::highlighted, "b"},
                                                                {Style::paragraphEnd, ""},
                                                                {Style::plain, "c"},
                                                                {Style::paragraphEnd, ""}}));
    EXPECT_EQ(renderMarkup("end!p"),
              (std::vector<StyledRun>{{Style::plain, "end"}, {Style::paragraphEnd, ""}}));
}

// Rendered into runs that held another text, longer or shorter, the runs are those
// of the text alone.
TEST(Markup, RenderingIntoUsedRunsLeavesNothingOfTheOldOnes) {
    const std::vector<Text> texts = {"I take !ithe lampi!.!pNow what?", "end!p", "",
                                     "a !ib!pc!p!p!id", "plain"};
    std::vector<StyledRun> runs;
    for (const Text& before : texts)
        for (const Text& text : texts) {
            renderMarkup(before, runs);
            renderMarkup(text, runs);
            EXPECT_EQ(runs, renderMarkup(text)) << "\"" << before << "\" then \"" << text << "\"";
        }
}

TEST_F(Transcript, AShortAnswerGivesThreeLines) {
    game.world.pushHistory("take lamp", " Okay, I take the lamp.");
    game.commandBox = "take lamp";
    game.layoutTranscript();
    EXPECT_EQ(lines(), (std::vector<Text>{">take lamp", " Okay, I take the lamp.", ">  "}));
    EXPECT_EQ(game.commandBox, "");
    EXPECT_FALSE(game.scrollBarVisible);
    EXPECT_EQ(game.transcriptBoxes[0], (std::vector<StyledRun>{{Style::commandLine, "take lamp"}}));
    EXPECT_EQ(game.transcriptBoxes[2], (std::vector<StyledRun>{{Style::commandLine, "  "}}));
    EXPECT_TRUE(game.transcriptBoxes[3].empty());
}

TEST_F(Transcript, LongParagraphsWrapAtTheLastBlankWithinSeventyFiveCharacters) {
    const Text first(70, 'a');
    const Text answer = first + " bbbb cccc" + "!pNext.";  // 80 characters, then a paragraph
    game.world.pushHistory("look", answer);
    game.layoutTranscript();
    // The blank at character 76 is too far; the one at 71 cuts. It ends the first line
    // and begins the second.
    EXPECT_EQ(lines(), (std::vector<Text>{">look", first + " ", " bbbb cccc", "Next.", ">  "}));

    // Without a blank among the first 75 characters the paragraph stays whole.
    game.world.pushHistory("x", Text(80, 'z') + " end");
    game.layoutTranscript();
    EXPECT_EQ(game.transcriptLines[1], Text(80, 'z') + " end");
    // A blank only in the first place cannot make progress: the line stays whole too.
    game.world.pushHistory("y", " " + Text(90, 'q'));
    game.layoutTranscript();
    EXPECT_EQ(game.transcriptLines[1], " " + Text(90, 'q'));
}

TEST_F(Transcript, AHighlightCutByTheWrapGoesOnOnTheNextLine) {
    const Text answer = Text(60, 'a') + " !ibright red shiny lamp here i! now";
    game.world.pushHistory("look", answer);
    game.layoutTranscript();
    ASSERT_EQ(game.transcriptLineCount, 4);
    EXPECT_EQ(game.transcriptBoxes[1].back().style, Style::paragraphEnd);
    EXPECT_EQ(game.transcriptBoxes[1][1], (StyledRun{Style::highlighted, "bright red "}));
    EXPECT_EQ(game.transcriptLines[2], "!i shiny lamp here i! now");  // stored back so changed
    EXPECT_EQ(game.transcriptBoxes[2][0], (StyledRun{Style::highlighted, " shiny lamp here "}));
    EXPECT_EQ(game.transcriptBoxes[2][1], (StyledRun{Style::plain, " now"}));
    game.setTranscriptTop(0);  // rendering again does not add a second mark
    EXPECT_EQ(game.transcriptLines[2], "!i shiny lamp here i! now");
}

TEST_F(Transcript, ScrollBarAndTheNewestExchangeOnTop) {
    game.world.pushHistory("a", "1!p2!p3!p4!p5!p6");  // 8 lines
    game.layoutTranscript();
    EXPECT_FALSE(game.scrollBarVisible);
    game.world.pushHistory("old", "x");
    std::swap(game.world.historyCommands[0], game.world.historyCommands[1]);
    std::swap(game.world.historyAnswers[0], game.world.historyAnswers[1]);
    game.world.historyCommands[1] = "";  // an empty entry is skipped
    game.world.pushHistory("b", "y");    // 3 + 8 = 11 lines
    game.layoutTranscript();
    EXPECT_TRUE(game.scrollBarVisible);
    EXPECT_EQ(game.scrollBarMaximum, 1);
    EXPECT_EQ(game.transcriptTop, 0);
    EXPECT_EQ(game.transcriptLines[0], ">b");
    game.setTranscriptTop(1);
    EXPECT_EQ(game.transcriptBoxes[0],
              (std::vector<StyledRun>{{Style::plain, "y"}, {Style::paragraphEnd, ""}}));
    EXPECT_EQ(game.transcriptBoxes[9], (std::vector<StyledRun>{{Style::commandLine, "  "}}));

    // Exactly ten lines show the bar with maximum 0.
    for (auto& c : game.world.historyCommands) c.clear();
    game.world.historyCommands[0] = "c";
    game.world.historyAnswers[0] = "1!p2!p3!p4!p5!p6!p7!p8";
    game.layoutTranscript();
    EXPECT_EQ(game.transcriptLineCount, 10);
    EXPECT_TRUE(game.scrollBarVisible);
    EXPECT_EQ(game.scrollBarMaximum, 0);
}

TEST_F(Transcript, ExchangesAddedSinceATurnCount) {
    struct Case {
        std::int16_t before;
        std::int16_t now;
        int added;
    };
    for (const Case& c : {Case{5, 5, 0}, Case{5, 6, 1}, Case{5, 8, 3},
                          // a whole history and more: the history holds no more
                          Case{0, kHistorySize, kHistorySize}, Case{0, 500, kHistorySize},
                          // the counter wrapped past its highest value
                          Case{32767, -32768, 1}, Case{32766, -32767, 3},
                          // a loaded game that is further back: nothing new to show
                          Case{40, 12, 0}}) {
        game.world.turnCount = c.now;
        EXPECT_EQ(game.exchangesAddedSince(c.before), c.added) << c.before << " to " << c.now;
    }
}

TEST_F(Transcript, AppendingStartsAParagraphWithABlank) {
    game.world.pushHistory("take lamp", " Okay, I take the lamp.");
    game.appendToLastAnswer("My hands are full. I drop some things.");
    EXPECT_EQ(game.world.historyAnswers[0],
              " Okay, I take the lamp.!p My hands are full. I drop some things.");
    EXPECT_EQ(game.transcriptLines[2], " My hands are full. I drop some things.");
}

TEST_F(Transcript, NeverMoreThanItsLines) {
    for (int j = 0; j < kHistorySize; ++j)
        game.world.pushHistory("c" + std::to_string(j), "1!p2!p3!p4!p5!p6");
    game.layoutTranscript();
    EXPECT_EQ(game.transcriptLineCount, kTranscriptLines);
    EXPECT_EQ(game.transcriptLines[0], ">c19");  // the newest exchanges are kept
    EXPECT_EQ(game.scrollBarMaximum, kTranscriptLines - kTranscriptBoxes);
}

}  // namespace
}  // namespace marrowick
