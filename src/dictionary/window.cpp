/*
 * Holds the dictionary window's state and turns each player action into changes to one
 * DictionaryView, which a painter reads afterwards. A search trims the word and asks
 * DictionarySearch for matches. It then shows an English entry, a Czech entry or a not-found
 * layout, and sets which result and paging buttons are offered. Matches sit in numbered slots
 * grouped by tens, and group() is the current slot divided by ten. A recording waits in
 * pendingSound_ until takeSound hands it over; the lesson is read on construction and saved by
 * close.
 */
#include "dictionary/window.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace marrowick {

// Scales to fit the kBox square keeping the aspect ratio, then centres the result inside the
// margin. Example: 3000 by 1500 passes the height test, but width 3000 exceeds 2055, so height
// becomes 1500*2055/3000 = 1027.5, rounded to 1028. Left is 120 and top is 120 + (2055-1028)/2 =
// 633. The width test sees the already scaled width, so 4000 by 3000 ends at 2055 by about 1541.
PictureView fitPicture(int naturalWidth, int naturalHeight) {
    double width = naturalWidth;
    double height = naturalHeight;
    if (height > PictureView::kBox) {
        width = width * PictureView::kBox / height;
        height = PictureView::kBox;
    }
    if (width > PictureView::kBox) {
        height = height * PictureView::kBox / width;
        width = PictureView::kBox;
    }
    PictureView fit;
    fit.panelVisible = true;
    fit.loaded = true;
    fit.width = static_cast<int>(std::lround(width));
    fit.height = static_cast<int>(std::lround(height));
    fit.left = PictureView::kMargin + (PictureView::kBox - fit.width) / 2;
    fit.top = PictureView::kMargin + (PictureView::kBox - fit.height) / 2;
    return fit;
}

// search_ is built on files_; this works because files_ is declared before search_ and so is
// constructed first.
DictionaryWindow::DictionaryWindow(const GameFolder& folder)
    : files_(folder), search_(files_), lesson_(folder) {
    lesson_.loadLesson();
}

bool DictionaryWindow::activate() {
    view_.width = DictionaryView::kNarrowWidth;
    // The && keeps an empty search box from starting a search; the window still narrows.
    return !view_.searchText.empty() && search();
}

bool DictionaryWindow::searchSelection(std::string_view selected) {
    if (selected.empty()) return false;
    view_.searchText = selected;
    return search();
}

bool DictionaryWindow::search() {
    // The cover comes down at every attempt, even one that ends early, and is raised again only
    // when an English entry is shown.
    view_.coverVisible = false;
    if (view_.searchText.empty()) return false;
    view_.speakerEnglish = false;
    view_.speakerCzech = false;
    view_.strip.visible = false;
    const bool english = view_.direction == Direction::English;
    // Only English words are trimmed, and the trimmed word replaces the box text; a word that
    // trims to nothing ends the search before any lookup.
    if (english) view_.searchText = trimSearchWord(view_.searchText);
    if (view_.searchText.empty()) return false;
    view_.searchedWord = view_.searchText;
    hideResults();
    if (english) {
        const bool found = search_.searchEnglish(view_.searchedWord);
        // Slot 11 is the first of the second group, so Prev is offered only when matches reach
        // past the first group.
        if (!search_.slot(11).headword.empty()) view_.prevEnabled = true;
        if (search_.irregularListMissing()) view_.installMessageVisible = true;
        view_.nextEnabled = false;
        if (found) {
            offerResults(search_.matchCount());
            showEnglishEntry();
        } else {
            showNotFound(EntryLayout::EnglishNotFound);
        }
    } else if (search_.searchCzech(view_.searchedWord)) {
        offerResults(search_.matchCount());
        showCzechEntry();
    } else {
        showNotFound(EntryLayout::CzechNotFound);
    }
    return true;
}

void DictionaryWindow::hideResults() {
    view_.results.fill(ResultButton{});
}

void DictionaryWindow::offerResults(int count) {
    for (int i = 0; i < std::min(count, DictionarySearch::kShownResults); ++i)
        view_.results[i] = {true, true};
    view_.results[0].enabled = false;
}

void DictionaryWindow::rebuildResults() {
    for (int k = 1; k <= DictionarySearch::kShownResults; ++k) {
        // Buttons follow the filled slots of the current group: in group 2 they are slots 21 to
        // 29, and an empty headword leaves its button hidden.
        const bool offered = !search_.slot(10 * group() + k).headword.empty();
        view_.results[k - 1] = {offered, offered};
    }
    view_.results[0].enabled = false;
}

void DictionaryWindow::showSound(const DictionaryEntry& entry, bool englishLayout) {
    const SoundField parts = splitSoundField(entry.soundField);
    view_.recording = parts.recording;
    view_.transcription = parts.transcription;
    // The speaker and its recording belong to the entry on display.
    view_.soundFile = resolveSoundFile(files_, parts.recording, entry.headword, accent_);
    (englishLayout ? view_.speakerEnglish : view_.speakerCzech) = !view_.soundFile.empty();
    // The recording is queued at once, so a newly shown entry plays without a click; without a
    // file, any earlier queued recording is dropped.
    pendingSound_ =
        view_.soundFile.empty() ? std::filesystem::path() : files_.soundBankFile(view_.soundFile);
}

void DictionaryWindow::showEnglishEntry() {
    const DictionaryEntry& e = search_.current();
    ++view_.displays;
    view_.layout = EntryLayout::English;
    view_.speakerCzech = false;
    view_.headword = e.headword;
    view_.grammarNote = e.grammarNote;
    view_.irregular.clear();
    // Example: the note "v *irr: went, gone*" gives " went, gone", the text between the
    // five-character marker and the next asterisk.
    const std::size_t irr = findIgnoreCase(e.grammarNote, "*irr:");
    if (irr != npos) {
        const std::size_t from = irr + 5;
        const std::size_t end = e.grammarNote.find('*', from);
        // Without a closing "*" the forms run to the end of the note.
        view_.irregular = e.grammarNote.substr(from, end == npos ? npos : end - from);
    }
    view_.translation = e.translation;
    view_.definition = e.definition;

    showSound(e, true);
    if (!view_.transcription.empty()) {
        view_.strip = drawTranscription(view_.transcription);
        view_.transcription = view_.strip.converted;
    } else {
        view_.strip = TranscriptionStrip{};
    }

    view_.pictureName = e.pictureName;
    view_.width = DictionaryView::kNarrowWidth;
    view_.picture = PictureView{};
    if (!e.pictureName.empty() && !equalsIgnoreCase(e.pictureName, "<none>") &&
        e.pictureName != "-") {
        view_.picture.panelVisible = true;
        view_.picture.file = files_.pictureBankFile(e.pictureName);
    }

    view_.addEnabled = lesson_.canAddToLesson(e, Direction::English);
    view_.coverVisible = true;
    view_.searchText.clear();
}

void DictionaryWindow::showCzechEntry() {
    const DictionaryEntry& e = search_.current();
    ++view_.displays;
    view_.layout = EntryLayout::Czech;
    view_.speakerEnglish = false;
    view_.headword = e.headword;
    view_.grammarNote = e.grammarNote;
    view_.translation = e.translation;
    view_.definition = e.definition;
    showSound(e, false);
    view_.strip = TranscriptionStrip{};
    view_.pictureName = e.pictureName;
    view_.width = DictionaryView::kNarrowWidth;
    view_.picture = PictureView{};
    view_.addEnabled = lesson_.canAddToLesson(e, Direction::Czech);
    view_.searchText.clear();
    view_.irregular.clear();
}

void DictionaryWindow::showNotFound(EntryLayout layout) {
    view_.layout = layout;
    view_.width = DictionaryView::kNarrowWidth;
    // A missing English word puts kNotFoundTranslation in the translation label; a missing Czech
    // word puts kNotFoundDefinition in the headword label.
    view_.headword = layout == EntryLayout::EnglishNotFound ? Text() : Text(kNotFoundDefinition);
    view_.translation =
        layout == EntryLayout::EnglishNotFound ? Text(kNotFoundTranslation) : Text();
    view_.grammarNote.clear();
    view_.definition.clear();
    view_.irregular.clear();
    view_.soundFile.clear();
    view_.pictureName.clear();
    if (layout == EntryLayout::EnglishNotFound) view_.transcription.clear();
    view_.picture = PictureView{};
    pendingSound_.clear();
    // Nothing is on display that could be learnt.
    view_.addEnabled = false;
}

void DictionaryWindow::chooseResult(int index) {
    if (index < 0 || index >= DictionarySearch::kShownResults) return;
    if (!view_.results[index].visible || !view_.results[index].enabled) return;
    for (ResultButton& b : view_.results) b.enabled = true;
    // Button index maps to slot 10 * group + index + 1; in group 1, button 2 selects slot 13.
    search_.setCurrentSlot(10 * group() + index + 1);
    view_.results[index].enabled = false;
    showEnglishEntry();
}

void DictionaryWindow::previous() {
    if (!view_.prevEnabled || group() >= DictionarySearch::kGroups - 1) return;
    view_.speakerEnglish = false;
    const int slot = 10 * (group() + 1) + 1;
    // Example: from group 0 the entry moves to slot 11, and Prev stays on only if slot 21 holds a
    // headword.
    if (slot > 90 || search_.slot(slot + 10).headword.empty()) view_.prevEnabled = false;
    view_.nextEnabled = true;
    search_.setCurrentSlot(slot);
    showEnglishEntry();
    rebuildResults();
}

void DictionaryWindow::next() {
    if (!view_.nextEnabled || group() < 1) return;
    view_.speakerEnglish = false;
    // Example: from group 2 the entry moves to slot 11; reaching slot 1 in group 0 switches Next
    // off.
    const int slot = 10 * (group() - 1) + 1;
    if (slot <= 10) view_.nextEnabled = false;
    view_.prevEnabled = true;
    search_.setCurrentSlot(slot);
    showEnglishEntry();
    rebuildResults();
}

void DictionaryWindow::addToLesson() {
    if (!view_.addEnabled) return;
    lesson_.addToLesson(search_.current(), view_.direction);
    view_.addEnabled = false;
}

void DictionaryWindow::clickSpeaker() {
    if (view_.soundFile.empty()) return;
    // The file is resolved again with the current accent and no headword, so an accent chosen
    // after display applies to this click. If nothing resolves, the queued sound is left as it
    // was.
    const Text file = resolveSoundFile(files_, view_.soundFile, {}, accent_);
    if (!file.empty()) pendingSound_ = files_.soundBankFile(file);
}

void DictionaryWindow::pictureLoaded(int naturalWidth, int naturalHeight) {
    if (!view_.picture.panelVisible || view_.picture.file.empty()) return;
    if (naturalWidth <= 0 || naturalHeight <= 0) return;  // nothing to show
    // fitPicture returns an empty file, so the path is moved out and back around it.
    std::filesystem::path file = std::move(view_.picture.file);
    view_.picture = fitPicture(naturalWidth, naturalHeight);
    view_.picture.file = std::move(file);
    view_.width = DictionaryView::kWideWidth;
}

std::filesystem::path DictionaryWindow::takeSound() {
    // Empties pendingSound_ while returning it, so each queued recording is handed over once.
    return std::exchange(pendingSound_, {});
}

LessonSaveResult DictionaryWindow::close() {
    return lesson_.saveLesson();
}

}  // namespace marrowick
