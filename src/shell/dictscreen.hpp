#pragma once
// frmDictionary: the dictionary window over the intro, game or end screen. It paints
// what the dictionary core holds and hands it the player's clicks and keys; the
// searches, the history, the lesson list and every rule of what is offered live there.
// The window keeps the timers, the focus, the sound and the picture.

#include <QLabel>
#include <QTextEdit>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "dictionary/transcription.hpp"
#include "shell/control.hpp"
#include "shell/screen.hpp"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace marrowick {
class DictionaryWindow;
struct DictionaryView;
}  // namespace marrowick

namespace marrowick::shell {

// The transcription strip frmPrn: one cell per phonetic symbol, at the cell widths of
// the glyph table, on light orange.
class TranscriptionStrip : public QWidget {
    Q_OBJECT
  public:
    struct Cell {
        QString symbol;  // as drawn: the phonetic character
        int left = 0;    // pixels
        int width = 0;   // pixels
    };
    explicit TranscriptionStrip(QWidget* parent);
    void setCells(std::vector<Cell> cells, QSize size);
    const std::vector<Cell>& cells() const { return cells_; }
    // The font the symbols are drawn in.
    static QFont symbolFont();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<Cell> cells_;
};

// The definition box: a double-click on a word searches it.
class DefinitionBox : public QTextEdit {
    Q_OBJECT
  public:
    explicit DefinitionBox(QWidget* parent);
  signals:
    void doubleClicked();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class DictionaryScreen : public Screen {
    Q_OBJECT
  public:
    // The sizes of the window layout are in twips, 15 to a pixel.
    static int pixels(int twips);

    DictionaryScreen(Shell& shell, MainScreen opener, QWidget* frame);
    ~DictionaryScreen() override;

    // The window became active: narrow, the close mark in place, then the word in the
    // search box is searched, or the box takes the keyboard.
    void activate();
    void search();
    // The close mark and Esc: the opener is enabled again and the window goes.
    void closeWindow();

    // Whether a recording of this window is playing: the window takes nothing else
    // meanwhile but closing.
    bool listening() const;
    // Whether a recording of a word without one is being made for the speaker clicked.
    bool making() const { return making_; }

    // The pronunciation the player hears; the choice is kept in the player's settings.
    Accent accent() const { return accent_; }
    void setAccent(Accent accent);

    // The part of speech in a grammar note, in words ("noun" for "n."), without the
    // irregular forms; the note as it stands when it names none that is known.
    static QString partOfSpeech(const QString& grammarNote);
    // The folder the dictionary's word lists were looked for in, as the install
    // message names it.
    QString dictionaryFolder() const;

    // ---- Controls
    QWidget* fmeSearch;
    QLineEdit* searchBox;
    QPushButton* searchButton;
    QRadioButton* optEn;
    QRadioButton* optCz;
    QPushButton* addToLessonButton;
    QPushButton* previousButton;
    QPushButton* nextButton;
    QWidget* fmeWord;
    ClickLabel* lblClose;
    QLabel* lblEng;
    QLabel* lblGrm;  // the part of speech, beside the headword
    QLabel* lblIrreg;
    TranscriptionStrip* frmPrn;
    ClickLabel* imgSnd;
    ClickLabel* imgSndCz;
    QLabel* lblCze;
    ClickLabel* lblHideCz;
    DefinitionBox* txtDef;
    QPushButton* cmdAccent;  // British or American pronunciation
    QWidget* fmeInstall;
    QLabel* lblInstall;
    std::array<QPushButton*, 9> resultButtons;
    QWidget* picPic;
    QLabel* pictureImage;

    QTimer searchBoxFocusTimer;  // the focus back to the search box after a search
    QTimer soundTimer;           // plays the recording a moment after the entry shows
    QTimer pictureTimer;         // places the picture once it is loaded

    DictionaryWindow& dictionary() { return *dictionary_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // The constructor's parts: the controls, then what they do.
    void buildSearchFrame();
    void buildWordFrame();
    void buildResultButtons();
    void buildPicturePanel();
    void wireControls();
    void wireKeys();
    void wireTimersAndSound();

    // Hands the core a click or key, then paints what it shows now.
    void act(const std::function<void()>& action);
    // Paints the core's view and starts what the entry on display asks for.
    void showState();
    // Fits the headword line and the translation to their room, nothing cut.
    void layOutEntry();
    void describeResults();
    // Typing anywhere in the window goes into the search box.
    bool typeIntoSearchBox(QKeyEvent* event);
    void showMaking(bool making);
    void loadPicture();
    void placePicture();
    void takeSound();
    void playSound();
    void clickSpeaker();
    void offerSpeech(const DictionaryView& view);
    void spoken(const QString& word, const QString& wavPath);
    void searched(bool ran);
    void disableOpener();
    void enableOpener();

    const MainScreen opener_;
    std::unique_ptr<DictionaryWindow> dictionary_;
    int shownDisplay_ = -1;  // the core's display count last painted
    QString soundPath_;
    // The English word on display that has no recording: the speaker icon asks the
    // shell's SpeechCache to speak it.
    QString spokenWord_;
    QPixmap picture_;
    bool listening_ = false;
    bool making_ = false;
    bool forwarding_ = false;
    Accent accent_ = Accent::American;
    bool closed_ = false;
};

}  // namespace marrowick::shell
