#include "shell/dictscreen.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <span>

#include "dictionary/window.hpp"
#include "shell/control.hpp"
#include "shell/endscreen.hpp"
#include "shell/gamescreen.hpp"
#include "shell/introscreen.hpp"
#include "shell/shell.hpp"
#include "shell/speaker.hpp"
#include "shell/speechcache.hpp"
#include "shell/style.hpp"
#include "world/settings.hpp"
#include "world/world.hpp"

namespace marrowick::shell {

namespace {

// The layout, in pixels unless named in twips. The search frame takes the left part,
// the word frame the rest of the narrow window, the picture panel lies beyond it.
constexpr int kOutline = 1;  // the window stands out from the black screens behind it
constexpr int kSearchWidth = 113;
constexpr int kWordLeft = kSearchWidth;
constexpr int kMargin = 8;
constexpr int kSpeakerLeft = 333;  // in the word frame
constexpr int kResultTop = 174;
// The headword line: the headword and its part of speech end left of the close mark, or
// left of the irregular forms, which end at the line's right end.
constexpr int kHeadwordTop = 20;
constexpr int kHeadwordHeight = 30;
constexpr int kHeadwordRight = 330;
constexpr int kLineRight = 353;
constexpr int kIrregularWidth = 178;
constexpr int kGap = 6;
// The translation may take more lines, and the definition box below it less room.
constexpr int kTranslationTop = 72;
constexpr int kTranslationWidth = 320;
constexpr int kDefinitionBottom = 169;

// A size to try, in pixels, and how many lines a text may take at it.
struct Try {
    int pixels;
    int lines;
};

// The sizes a headword, a translation and the install message are tried at: one line
// as large as can be, then more lines. The last size is taken whatever it needs.
constexpr Try kHeadwordTries[] = {{23, 1}, {21, 1}, {19, 1}, {17, 1}, {15, 1}, {13, 1}, {12, 2}};
constexpr Try kTranslationTries[] = {{18, 1}, {17, 1}, {16, 1}, {15, 1}, {14, 1}, {13, 1}, {15, 2},
                                     {14, 2}, {13, 2}, {12, 2}, {12, 3}, {11, 3}, {11, 4}, {10, 6}};
constexpr Try kInstallTries[] = {{16, 3}, {14, 3}, {13, 4}, {12, 4}, {11, 5}, {10, 6}};

// Where a label lays out its text: wrapped at spaces when it may take more lines.
QRect textRect(const QFont& font, const QString& text, int width, bool wrap) {
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 10000),
                                           Qt::AlignLeft | (wrap ? Qt::TextWordWrap : 0), text);
}

// The font of the first try at which the text fits `width` in that try's lines, and the
// height it then takes.
std::pair<QFont, int> fitText(const QString& text, QFont font, int width,
                              std::span<const Try> tries) {
    int height = 0;
    for (const Try& attempt : tries) {
        font.setPixelSize(attempt.pixels);
        const QRect needed = textRect(font, text, width, attempt.lines > 1);
        height = needed.height();
        if (needed.width() <= width && height <= attempt.lines * QFontMetrics(font).lineSpacing())
            break;
    }
    return {font, height};
}

// The grammar notes of the dictionary, in words a learner reads without a key.
const std::pair<const char*, const char*> kPartsOfSpeech[] = {
    {"n.", "noun"},
    {"v.", "verb"},
    {"adj.", "adjective"},
    {"adv.", "adverb"},
    {"prep.", "preposition"},
    {"pron.", "pronoun"},
    {"conj.", "conjunction"},
    {"det.", "determiner"},
    {"num.", "number"},
    {"interj.", "interjection"},
    {"abbr.", "abbreviation"},
    {"name", "name"},
};

const QColor kDisabledText(0xA0, 0x80, 0x70);

QColor headwordColour() {
    return QColor(255, 224, 192);
}

QFont smallFonts(double points) {
    QFont font(QStringLiteral("Small Fonts"));
    font.setPixelSize(pointsToPixels(points));
    return font;
}

void styleButton(QPushButton* button, double points) {
    button->setFont(arial(points, true));
    setColours(button, colours::lightOrange(), colours::buttonBack());
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colours::buttonBack());
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, kDisabledText);
    button->setPalette(palette);
}

QPushButton* button(const QString& caption, const QString& name, QWidget* parent, QRect place,
                    double points = 8) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(name);
    made->setGeometry(place);
    styleButton(made, points);
    return made;
}

QLabel* label(const QString& name, QWidget* parent, QRect place, const QFont& font,
              const QColor& colour) {
    auto* made = new QLabel(parent);
    made->setTextFormat(Qt::PlainText);  // the dictionary's texts, never markup
    made->setObjectName(name);
    made->setGeometry(place);
    made->setFont(font);
    setColours(made, colour, Qt::black);
    return made;
}

ClickLabel* speakerIcon(const QString& name, QWidget* parent, QPoint at, Control& control) {
    auto* icon = new ClickLabel(QString(), parent);
    icon->setObjectName(name);
    icon->setGeometry(QRect(at, QSize(22, 20)));
    icon->setPixmap(control.picture(QStringLiteral(":/art/icons/speaker.svg"), icon->size()));
    icon->setToolTip(QStringLiteral("Play the recording"));
    icon->setAccessibleName(icon->toolTip());
    icon->hide();
    return icon;
}

// The search frame, on the common background picture.
class SearchFrame : public QWidget {
  public:
    SearchFrame(QWidget* parent, QPixmap background)
        : QWidget(parent), background_(std::move(background)) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(rect(), background_);
    }

  private:
    QPixmap background_;
};

QString installMessage(const QString& folder) {
    return QStringLiteral(
               "The dictionary is missing: its word lists were not found in the folder %1. "
               "Please install the game again to use the dictionary.")
        .arg(QDir::toNativeSeparators(folder));
}

QString accentCaption(Accent accent) {
    return accent == Accent::British ? QStringLiteral("Accent: British")
                                     : QStringLiteral("Accent: American");
}

QString accentTip(Accent accent) {
    return accent == Accent::British
               ? QStringLiteral("You hear British pronunciation. Click for American.")
               : QStringLiteral("You hear American pronunciation. Click for British.");
}

// The player's choice of accent is a value of the settings file: "British" or, by
// default, "American".
Accent readAccent(const GameFolder& folder) {
    const auto values = readSettingsValues(folder.resolve(paths::ini));
    if (values && equalsIgnoreCase((*values)[kAccentSetting], "British")) return Accent::British;
    return Accent::American;
}

void writeAccent(const GameFolder& folder, Accent accent) {
    SettingsValues values =
        readSettingsValues(folder.resolve(paths::ini)).value_or(SettingsValues{});
    values[kAccentSetting] = accent == Accent::British ? "British" : "American";
    // A choice that cannot be kept still holds while the program runs.
    writeSettingsValues(folder.resolveWritable(paths::ini), values);
}

}  // namespace

QString DictionaryScreen::partOfSpeech(const QString& grammarNote) {
    QString note = grammarNote;
    const qsizetype irregular = note.indexOf(QLatin1String("*irr:"), 0, Qt::CaseInsensitive);
    if (irregular >= 0) {
        const qsizetype end = note.indexOf(QLatin1Char('*'), irregular + 5);
        note.remove(irregular, end < 0 ? note.size() : end + 1 - irregular);
    }
    QStringList words;
    for (const QString& word : note.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString said = word;
        for (const auto& [abbreviation, full] : kPartsOfSpeech) {
            const QString known = QLatin1String(abbreviation);
            if (word.compare(known, Qt::CaseInsensitive) == 0 ||
                (known.endsWith(QLatin1Char('.')) &&
                 word.compare(known.chopped(1), Qt::CaseInsensitive) == 0))
                said = QLatin1String(full);
        }
        words << said;
    }
    return words.join(QLatin1Char(' '));
}

int DictionaryScreen::pixels(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

// ---------------------------------------------------------------- the strip

TranscriptionStrip::TranscriptionStrip(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 224, 192));
    setPalette(palette);
}

void TranscriptionStrip::setCells(std::vector<Cell> cells, QSize size) {
    cells_ = std::move(cells);
    resize(size);
    update();
}

QFont TranscriptionStrip::symbolFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

void TranscriptionStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setFont(symbolFont());
    painter.setPen(Qt::black);
    // The glyph pictures were 13 pixels high from 20 twips below the strip's top.
    for (const Cell& cell : cells_)
        painter.drawText(QRect(cell.left, 1, cell.width, 13),
                         Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, cell.symbol);
}

// ---------------------------------------------------------------- the definition box

DefinitionBox::DefinitionBox(QWidget* parent) : QTextEdit(parent) {}

void DefinitionBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

// ---------------------------------------------------------------- the window

DictionaryScreen::DictionaryScreen(Shell& shell, MainScreen opener, QWidget* frame)
    : Screen(shell, QStringLiteral("frmDictionary"),
             QSize(pixels(DictionaryView::kOpeningWidth), pixels(DictionaryView::kHeight)), frame),
      opener_(opener),
      dictionary_(std::make_unique<DictionaryWindow>(shell.folder())),
      accent_(readAccent(shell.folder())) {
    dictionary_->setAccent(accent_);
    buildSearchFrame();
    buildWordFrame();
    buildResultButtons();
    buildPicturePanel();
    lblClose = addCloseMark(16, pixels(DictionaryView::kCloseMarkFromRight) - 16, 10);
    wireControls();
    wireKeys();
    wireTimersAndSound();
    disableOpener();
}

void DictionaryScreen::buildSearchFrame() {
    Control& control = shell_.control();
    fmeSearch = new SearchFrame(this, control.picBck2(QSize(kSearchWidth, height())));
    fmeSearch->setObjectName(QStringLiteral("fmeSearch"));
    fmeSearch->setGeometry(kOutline, kOutline, kSearchWidth - kOutline, height() - 2 * kOutline);
    auto* caption = new QLabel(QStringLiteral("Search:"), fmeSearch);
    caption->setGeometry(kMargin, 8, 97, 16);
    caption->setFont(arial(9, true));
    setColours(caption, colours::lightOrange());

    searchBox = new QLineEdit(fmeSearch);
    searchBox->setObjectName(QStringLiteral("text1"));
    searchBox->setAccessibleName(QStringLiteral("Search"));
    searchBox->setGeometry(kMargin, 26, 74, 22);
    searchBox->setFont(arial(10, true));
    setColours(searchBox, headwordColour(), Qt::black);
    searchButton = button(QStringLiteral(">"), QStringLiteral("Command1"), fmeSearch,
                          QRect(85, 26, 22, 22), 10);

    optEn = new QRadioButton(QStringLiteral("English"), fmeSearch);
    optEn->setObjectName(QStringLiteral("optEn"));
    optEn->setGeometry(kMargin, 54, 97, 18);
    optCz = new QRadioButton(QStringLiteral("Cz - Eng"), fmeSearch);
    optCz->setObjectName(QStringLiteral("optCz"));
    optCz->setGeometry(kMargin, 72, 97, 18);
    for (QRadioButton* option : {optEn, optCz}) {
        option->setFont(arial(8, true));
        setColours(option, colours::lightOrange());
    }
    optEn->setChecked(true);

    addToLessonButton = button(QStringLiteral("Add to Lesson"), QStringLiteral("Command5"),
                               fmeSearch, QRect(kMargin, 100, 99, 24));
    previousButton = button(QStringLiteral("< Prev"), QStringLiteral("Command2"), fmeSearch,
                            QRect(kMargin, 132, 48, 24));
    nextButton = button(QStringLiteral("Next >"), QStringLiteral("Command4"), fmeSearch,
                        QRect(59, 132, 48, 24));
    cmdAccent = button(accentCaption(accent_), QStringLiteral("cmdAccent"), fmeSearch,
                       QRect(kMargin, 164, 99, 22), 7.5);
    cmdAccent->setToolTip(accentTip(accent_));
    cmdAccent->setAccessibleName(cmdAccent->toolTip());
    for (QPushButton* made : {addToLessonButton, previousButton, nextButton})
        made->setEnabled(false);
}

void DictionaryScreen::buildWordFrame() {
    Control& control = shell_.control();
    fmeWord = new QWidget(this);
    fmeWord->setObjectName(QStringLiteral("fmeWord"));
    fmeWord->setGeometry(kWordLeft, kOutline,
                         pixels(DictionaryView::kNarrowWidth) - kWordLeft - kOutline,
                         height() - 2 * kOutline);
    setColours(fmeWord, colours::lightOrange(), Qt::black);
    auto* title = new QLabel(QStringLiteral("In-Game Dictionary"), fmeWord);
    title->setGeometry(kMargin, 3, 250, 16);
    title->setFont(arial(9, true));
    setColours(title, colours::lightOrange());

    lblEng =
        label(QStringLiteral("lblEng"), fmeWord, QRect(kMargin, kHeadwordTop, 345, kHeadwordHeight),
              arial(17, true), headwordColour());
    lblGrm = label(QStringLiteral("lblGrm"), fmeWord, QRect(kMargin, kHeadwordTop, 0, 0),
                   arial(8, true), colours::lightOrange());
    lblGrm->setAutoFillBackground(false);
    // Below the close mark, at the right end of the headword line.
    lblIrreg = label(QStringLiteral("lblIrreg"), fmeWord,
                     QRect(kLineRight - kIrregularWidth, 26, kIrregularWidth, 12), smallFonts(6.75),
                     headwordColour());
    lblIrreg->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The forms lie over the headword's free right end; the headword shows through.
    lblIrreg->setAutoFillBackground(false);

    frmPrn = new TranscriptionStrip(fmeWord);
    frmPrn->setObjectName(QStringLiteral("frmPrn"));
    frmPrn->move(0, pixels(marrowick::TranscriptionStrip::kTop));
    frmPrn->hide();
    imgSnd = speakerIcon(QStringLiteral("imgSnd"), fmeWord, QPoint(kSpeakerLeft, 50), control);

    lblCze = label(QStringLiteral("lblCze"), fmeWord,
                   QRect(kMargin, kTranslationTop, kTranslationWidth, 24), arial(13.5, true),
                   colours::lightOrange());
    lblCze->setWordWrap(true);
    lblHideCz = new ClickLabel(QStringLiteral("Click here for Czech translation"), fmeWord);
    lblHideCz->setObjectName(QStringLiteral("lblHideCz"));
    lblHideCz->setGeometry(lblCze->geometry());
    lblHideCz->setFont(arial(14, true));
    lblHideCz->setAlignment(Qt::AlignCenter);
    setColours(lblHideCz, colours::lightOrange(), Qt::black);
    lblHideCz->hide();
    imgSndCz = speakerIcon(QStringLiteral("imgSndCz"), fmeWord, QPoint(kSpeakerLeft, 74), control);

    txtDef = new DefinitionBox(fmeWord);
    txtDef->setObjectName(QStringLiteral("txtDef"));
    txtDef->setAccessibleName(QStringLiteral("Definition"));
    txtDef->setGeometry(kMargin, 99, 345, kDefinitionBottom - 99);
    txtDef->setFrameStyle(QFrame::NoFrame);
    txtDef->setReadOnly(true);
    txtDef->setFont(arial(8, true));
    setColours(txtDef, colours::lightOrange(), Qt::black);

    fmeInstall = new QWidget(fmeWord);
    fmeInstall->setObjectName(QStringLiteral("fmeInstall"));
    fmeInstall->setGeometry(txtDef->geometry());
    setColours(fmeInstall, colours::lightOrange(), Qt::black);
    lblInstall = label(QStringLiteral("lblInstall"), fmeInstall, fmeInstall->rect(),
                       arial(12, true), colours::lightOrange());
    lblInstall->setWordWrap(true);
    {
        const QString message = installMessage(dictionaryFolder());
        lblInstall->setFont(
            fitText(message, lblInstall->font(), lblInstall->width(), kInstallTries).first);
        lblInstall->setText(message);
        lblInstall->setToolTip(message);
    }
    fmeInstall->hide();
}

void DictionaryScreen::buildResultButtons() {
    for (int i = 0; i < 9; ++i) {
        resultButtons[i] =
            button(QString::number(i + 1), QStringLiteral("Command3_%1").arg(i), fmeWord,
                   QRect(4 + pixels(600) * i, kResultTop, pixels(495), pixels(255)));
        resultButtons[i]->hide();
        // The button of the entry on display cannot act, yet it is the chosen one, not
        // one out of use: it is drawn in the headword's colours.
        QPalette chosen = resultButtons[i]->palette();
        chosen.setColor(QPalette::Disabled, QPalette::Button, headwordColour());
        chosen.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::black);
        resultButtons[i]->setPalette(chosen);
    }
}

// The picture panel, beyond the narrow window.
void DictionaryScreen::buildPicturePanel() {
    picPic = new QWidget(this);
    picPic->setObjectName(QStringLiteral("picPic"));
    picPic->setGeometry(pixels(DictionaryView::kNarrowWidth) + 3,
                        (height() - pixels(PictureView::kPanel)) / 2, pixels(PictureView::kPanel),
                        pixels(PictureView::kPanel));
    setColours(picPic, colours::lightOrange(), Qt::black);
    pictureImage = new QLabel(picPic);
    pictureImage->setObjectName(QStringLiteral("Image1"));
    pictureImage->setScaledContents(true);
    pictureImage->hide();
    picPic->hide();
}

void DictionaryScreen::wireControls() {
    for (int i = 0; i < 9; ++i)
        connect(resultButtons[i], &QPushButton::clicked, this,
                [this, i] { act([this, i] { dictionary_->chooseResult(i); }); });
    connect(searchButton, &QPushButton::clicked, this, &DictionaryScreen::search);
    connect(cmdAccent, &QPushButton::clicked, this, [this] {
        setAccent(accent_ == Accent::American ? Accent::British : Accent::American);
        writeAccent(shell_.folder(), accent_);
        // The player hears the entry on display in the accent just chosen.
        const DictionaryView& view = dictionary_->view();
        if (view.speakerEnglish || view.speakerCzech) clickSpeaker();
    });
    connect(optEn, &QRadioButton::toggled, this, [this](bool on) {
        dictionary_->setDirection(on ? Direction::English : Direction::Czech);
    });
    connect(addToLessonButton, &QPushButton::clicked, this, [this] {
        act([this] { dictionary_->addToLesson(); });
        searchBox->setFocus();
    });
    connect(previousButton, &QPushButton::clicked, this,
            [this] { act([this] { dictionary_->previous(); }); });
    connect(nextButton, &QPushButton::clicked, this,
            [this] { act([this] { dictionary_->next(); }); });
    connect(lblHideCz, &ClickLabel::clicked, this,
            [this] { act([this] { dictionary_->uncoverTranslation(); }); });
    connect(imgSnd, &ClickLabel::clicked, this, &DictionaryScreen::clickSpeaker);
    connect(imgSndCz, &ClickLabel::clicked, this, &DictionaryScreen::clickSpeaker);
    connect(txtDef, &DefinitionBox::doubleClicked, this, [this] {
        const QString selected = txtDef->textCursor().selectedText().trimmed();
        searched(dictionary_->searchSelection(toGame(selected)));
    });
    connect(lblClose, &ClickLabel::clicked, this, &DictionaryScreen::closeWindow);
}

void DictionaryScreen::wireKeys() {
    keys_ = KeyTable{
        {{Qt::Key_Escape}, nullptr, [this] { closeWindow(); }},
        {{Qt::Key_Return}, [this] { return searchBox->hasFocus(); }, [this] { search(); }},
    };
    watchControls();
}

void DictionaryScreen::wireTimersAndSound() {
    searchBoxFocusTimer.setSingleShot(true);
    searchBoxFocusTimer.setInterval(100);
    connect(&searchBoxFocusTimer, &QTimer::timeout, this, [this] {
        QTextCursor cursor = txtDef->textCursor();
        cursor.clearSelection();
        txtDef->setTextCursor(cursor);
        searchBox->setFocus();
        // What the player types next replaces the word searched, found or not.
        searchBox->selectAll();
    });
    soundTimer.setSingleShot(true);
    soundTimer.setInterval(40);
    connect(&soundTimer, &QTimer::timeout, this, &DictionaryScreen::playSound);
    pictureTimer.setSingleShot(true);
    pictureTimer.setInterval(1);
    connect(&pictureTimer, &QTimer::timeout, this, &DictionaryScreen::placePicture);
    connect(&shell_.speaker(), &Speaker::finished, this, [this] { listening_ = false; });
    if (SpeechCache* speech = shell_.speech())
        connect(speech, &SpeechCache::ready, this,
                [this](const QString& word, SpeechCache::Accent, const QString& wavPath) {
                    spoken(word, wavPath);
                });
    if (SpeechCache* speech = shell_.speech())
        connect(speech, &SpeechCache::failed, this, [this](const QString& word) {
            if (word == spokenWord_) showMaking(false);
        });
}

DictionaryScreen::~DictionaryScreen() {
    // A window that goes without being closed (the program ends) still keeps the
    // player's words; there is no one left to tell of a failure.
    if (!closed_) dictionary_->close();
}

// ---------------------------------------------------------------- opening and closing

void DictionaryScreen::disableOpener() {
    switch (opener_) {
        case MainScreen::game:
            shell_.deactivateGame();
            break;
        case MainScreen::intro:
            if (IntroScreen* intro = shell_.intro()) intro->setEnabled(false);
            break;
        case MainScreen::end:
            if (EndScreen* end = shell_.endScreen()) end->setEnabled(false);
            break;
        case MainScreen::none:
            break;
    }
}

void DictionaryScreen::enableOpener() {
    switch (opener_) {
        // The keyboard goes back with the screen: in the game's first room no focus
        // timer would bring it to the command box.
        case MainScreen::game: {
            shell_.activateGame();
            GameEnvironment* game = shell_.game();
            if (game && game->isEnabled() && !shell_.topDialog()) game->txtEnterCommand->setFocus();
            break;
        }
        case MainScreen::intro:
            if (IntroScreen* intro = shell_.intro()) {
                intro->setEnabled(true);
                intro->setFocus();
            }
            break;
        case MainScreen::end:
            if (EndScreen* end = shell_.endScreen()) {
                end->setEnabled(true);
                end->setFocus();
            }
            break;
        case MainScreen::none:
            break;
    }
}

void DictionaryScreen::activate() {
    dictionary_->setSearchText(toGame(searchBox->text()));
    const bool ran = dictionary_->activate();
    searched(ran);
    if (!ran) searchBox->setFocus();
}

void DictionaryScreen::closeWindow() {
    if (closed_) return;
    closed_ = true;
    soundTimer.stop();
    if (listening_) shell_.speaker().stop();
    listening_ = false;
    const LessonSaveResult saved = dictionary_->close();
    dismiss();
    enableOpener();
    if (!saved.written)
        shell_.reportLessonNotSaved(QString::fromStdString(saved.error));
    else if (!saved.notice.empty())
        showNotice(parentWidget(), QString::fromStdString(saved.notice));
}

bool DictionaryScreen::listening() const {
    return listening_;
}

// ---------------------------------------------------------------- searching

void DictionaryScreen::search() {
    dictionary_->setSearchText(toGame(searchBox->text()));
    searched(dictionary_->search());
}

void DictionaryScreen::searched(bool ran) {
    showState();
    if (ran) searchBoxFocusTimer.start();
}

// ---------------------------------------------------------------- painting the view

// What the player typed in the box meanwhile stays there: the core holds the box.
void DictionaryScreen::act(const std::function<void()>& action) {
    dictionary_->setSearchText(toGame(searchBox->text()));
    action();
    showState();
}

void DictionaryScreen::showState() {
    const DictionaryView& view = dictionary_->view();
    setFixedSize(pixels(view.width), height());
    lblClose->move(width() - pixels(DictionaryView::kCloseMarkFromRight), lblClose->y());

    const QString box = fromGame(view.searchText);
    if (searchBox->text() != box) searchBox->setText(box);
    addToLessonButton->setEnabled(view.addEnabled);
    previousButton->setEnabled(view.prevEnabled);
    nextButton->setEnabled(view.nextEnabled);
    // A word in the lesson says so, while its entry is shown.
    const bool entryShown =
        view.layout == EntryLayout::English || view.layout == EntryLayout::Czech;
    const bool added =
        entryShown && !view.addEnabled && dictionary_->lesson().lessonCount() < Lesson::kCapacity;
    addToLessonButton->setText(added ? QStringLiteral("Added") : QStringLiteral("Add to Lesson"));
    // "Added" is news for the player, not a button out of use: it reads as plainly.
    QPalette lesson = addToLessonButton->palette();
    lesson.setColor(QPalette::Disabled, QPalette::ButtonText,
                    added ? headwordColour() : kDisabledText);
    addToLessonButton->setPalette(lesson);
    for (int i = 0; i < 9; ++i) {
        resultButtons[i]->setVisible(view.results[i].visible);
        resultButtons[i]->setEnabled(view.results[i].enabled);
    }
    describeResults();

    layOutEntry();
    lblHideCz->setVisible(view.coverVisible);
    if (txtDef->toPlainText() != fromGame(view.definition))
        txtDef->setPlainText(fromGame(view.definition));
    fmeInstall->setVisible(view.installMessageVisible);
    imgSnd->setVisible(view.speakerEnglish);
    imgSndCz->setVisible(view.speakerCzech);
    offerSpeech(view);

    // The strip ends just left of the speaker, whether the speaker shows or not.
    if (view.strip.visible) {
        std::vector<TranscriptionStrip::Cell> cells;
        for (const GlyphCell& cell : view.strip.cells)
            cells.push_back({QString::fromUtf8(cell.glyph->ipa), pixels(cell.left),
                             pixels(cell.left + cell.width) - pixels(cell.left)});
        frmPrn->setCells(std::move(cells),
                         QSize(pixels(view.strip.width), pixels(view.strip.height)));
        frmPrn->move(imgSnd->x() - frmPrn->width() -
                         pixels(marrowick::TranscriptionStrip::kGapBeforeSpeaker),
                     frmPrn->y());
    }
    frmPrn->setVisible(view.strip.visible);

    picPic->setVisible(view.picture.panelVisible);
    if (view.displays != shownDisplay_) {
        shownDisplay_ = view.displays;
        loadPicture();
    }
    takeSound();
}

// A new entry: its picture, if any, is loaded at its natural size; the core fits it
// and widens the window, and the timer places it.
void DictionaryScreen::loadPicture() {
    pictureImage->hide();
    pictureImage->clear();
    picture_ = QPixmap();
    const PictureView& picture = dictionary_->view().picture;
    if (!picture.panelVisible || picture.file.empty()) return;
    // Read as any file of the game is: a pipe or a device in the picture's place is
    // refused instead of read for ever.
    const auto bytes = readWholeFile(picture.file, FileKind::picture);
    if (!bytes) return;
    const QImage image = QImage::fromData(QByteArrayView(bytes->data(), bytes->size()));
    if (image.isNull()) return;
    picture_ = QPixmap::fromImage(image);
    dictionary_->pictureLoaded(image.width() * 15, image.height() * 15);
    setFixedSize(pixels(dictionary_->view().width), height());
    lblClose->move(width() - pixels(DictionaryView::kCloseMarkFromRight), lblClose->y());
    pictureTimer.start();
}

void DictionaryScreen::placePicture() {
    const PictureView& picture = dictionary_->view().picture;
    if (!picture.loaded || picture_.isNull()) return;
    pictureImage->setGeometry(pixels(picture.left), pixels(picture.top), pixels(picture.width),
                              pixels(picture.height));
    pictureImage->setPixmap(picture_);
    pictureImage->show();
}

// ---------------------------------------------------------------- sound

void DictionaryScreen::takeSound() {
    const std::filesystem::path next = dictionary_->takeSound();
    if (next.empty()) return;
    soundPath_ = QString::fromStdString(next.string());
    soundTimer.start();
}

void DictionaryScreen::clickSpeaker() {
    if (!spokenWord_.isEmpty() && shell_.speech()) {
        // One recording is made at a time, once; the pressed speaker shows it is coming.
        if (making_) return;
        const auto accent = accent_ == Accent::British ? SpeechCache::Accent::British
                                                       : SpeechCache::Accent::American;
        if (shell_.speech()->cached(spokenWord_, accent).isEmpty()) showMaking(true);
        shell_.speech()->request(spokenWord_, accent);
        return;
    }
    dictionary_->clickSpeaker();
    takeSound();
}

// An English word without a recording still gets its speaker icon when it can be
// spoken: a click has it made (or found in the player's cache) and played.
void DictionaryScreen::offerSpeech(const DictionaryView& view) {
    const QString before = spokenWord_;
    spokenWord_.clear();
    if (!shell_.speech()) return;
    const bool english = view.layout == EntryLayout::English && !view.speakerEnglish;
    const bool czech = view.layout == EntryLayout::Czech && !view.speakerCzech;
    const QString word = fromGame(english ? view.headword : view.translation);
    if ((english || czech) && SpeechCache::isPlainWord(word)) {
        spokenWord_ = word;
        (english ? imgSnd : imgSndCz)->setVisible(true);
    }
    if (spokenWord_ != before) showMaking(false);
}

void DictionaryScreen::spoken(const QString& word, const QString& wavPath) {
    if (closed_ || word != spokenWord_) return;  // the player has moved on
    showMaking(false);
    soundPath_ = wavPath;
    soundTimer.start();
}

// While a recording is made the speakers look pressed and say what is happening.
void DictionaryScreen::showMaking(bool making) {
    making_ = making;
    for (ClickLabel* icon : {imgSnd, imgSndCz}) {
        icon->setFrameStyle(making ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        icon->setCursor(making ? Qt::BusyCursor : Qt::PointingHandCursor);
        icon->setToolTip(making ? QStringLiteral("Making the recording...")
                                : QStringLiteral("Play the recording"));
    }
}

void DictionaryScreen::setAccent(Accent accent) {
    accent_ = accent;
    dictionary_->setAccent(accent);
    cmdAccent->setText(accentCaption(accent));
    cmdAccent->setToolTip(accentTip(accent));
    cmdAccent->setAccessibleName(cmdAccent->toolTip());
}

QString DictionaryScreen::dictionaryFolder() const {
    return QString::fromStdString(shell_.folder().resolve("Dictionary").string());
}

// ---------------------------------------------------------------- fitting the texts

void DictionaryScreen::layOutEntry() {
    const DictionaryView& view = dictionary_->view();
    const QString headword = fromGame(view.headword);
    const QString irregular = fromGame(view.irregular);
    const QString grammar = partOfSpeech(fromGame(view.grammarNote));
    const QString translation = fromGame(view.translation);

    // The irregular forms end at the line's right end, over the headword's free part.
    const int irregularWidth = QFontMetrics(lblIrreg->font()).horizontalAdvance(irregular);
    const int irregularBox = std::max(kIrregularWidth, irregularWidth);
    lblIrreg->setGeometry(kLineRight - irregularBox, lblIrreg->y(), irregularBox,
                          lblIrreg->height());
    lblIrreg->setText(irregular);
    lblIrreg->setToolTip(irregular);

    // The headword and its part of speech keep left of the forms and the close mark.
    const QFontMetrics grammarMetrics(lblGrm->font());
    const QSize grammarSize =
        grammar.isEmpty() ? QSize()
                          : grammarMetrics.boundingRect(QRect(0, 0, 1000, 100), 0, grammar).size();
    const int grammarWidth = grammarSize.width();
    const int right = irregular.isEmpty() ? kHeadwordRight : kLineRight - irregularWidth - kGap;
    const int room = right - kMargin - (grammar.isEmpty() ? 0 : kGap + grammarWidth);
    const QFont headwordFont = fitText(headword, lblEng->font(), room, kHeadwordTries).first;
    const QFontMetrics headwordMetrics(headwordFont);
    const bool twoLines = headwordMetrics.horizontalAdvance(headword) > room;
    lblEng->setFont(headwordFont);
    lblEng->setWordWrap(twoLines);
    lblEng->setGeometry(kMargin, kHeadwordTop, room, kHeadwordHeight);
    lblEng->setText(headword);
    lblEng->setToolTip(grammar.isEmpty()
                           ? headword
                           : headword + QStringLiteral(" (") + grammar + QStringLiteral(")"));
    // The part of speech stands on the headword's baseline, just after it.
    const int headwordEnd =
        kMargin + textRect(headwordFont, headword, room, twoLines).width() + kGap;
    const int baseline =
        kHeadwordTop + (kHeadwordHeight + headwordMetrics.height()) / 2 - headwordMetrics.descent();
    lblGrm->setGeometry(headwordEnd, baseline - grammarMetrics.ascent(), grammarWidth + 1,
                        grammarSize.height());
    lblGrm->setText(grammar);
    lblGrm->setToolTip(grammar);
    lblGrm->setVisible(!grammar.isEmpty());

    // A long translation is set smaller, then on more lines; the definition box below
    // gives up the room.
    const auto [translationFont, translationHeight] =
        fitText(translation, lblCze->font(), kTranslationWidth, kTranslationTries);
    lblCze->setFont(translationFont);
    lblCze->setText(translation);
    lblCze->setToolTip(translation);
    lblCze->setGeometry(kMargin, kTranslationTop, kTranslationWidth,
                        std::max(24, translationHeight));
    lblHideCz->setGeometry(lblCze->geometry());
    const int definitionTop = lblCze->geometry().bottom() + 4;
    txtDef->setGeometry(kMargin, definitionTop, txtDef->width(), kDefinitionBottom - definitionTop);
    fmeInstall->setGeometry(txtDef->geometry());
    lblInstall->setGeometry(fmeInstall->rect());
}

// Each result button names its entry when the mouse rests on it, and the one shown
// looks chosen rather than out of use.
void DictionaryScreen::describeResults() {
    const int group = dictionary_->results().currentSlot() / 10;
    for (int i = 0; i < 9; ++i) {
        if (resultButtons[i]->isHidden()) continue;
        const DictionaryEntry& entry = dictionary_->results().slot(group * 10 + i + 1);
        const QString grammar = partOfSpeech(fromGame(entry.grammarNote));
        QString tip = fromGame(entry.headword);
        if (!grammar.isEmpty()) tip += QStringLiteral(" (") + grammar + QStringLiteral(")");
        if (!resultButtons[i]->isEnabled()) tip += QStringLiteral(", shown now");
        resultButtons[i]->setToolTip(tip);
        resultButtons[i]->setAccessibleName(QStringLiteral("Result %1: %2").arg(i + 1).arg(tip));
    }
}

void DictionaryScreen::playSound() {
    if (closed_ || soundPath_.isEmpty()) return;
    if (shell_.speaker().play(soundPath_)) listening_ = true;
}

void DictionaryScreen::paintEvent(QPaintEvent* event) {
    Screen::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(0xA0, 0x60, 0x40));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---------------------------------------------------------------- keys and the mouse

// Whatever the player types goes into the search box, wherever a click left the focus:
// on a label, a button, the definition. Keys held with Ctrl or Alt (copying a part of
// the definition), Tab and the arrows, and Space on a button stay with the control.
bool DictionaryScreen::typeIntoSearchBox(QKeyEvent* event) {
    if (forwarding_ || dismissed() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QString typed = event->text();
    const bool editing = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    if (!editing && (typed.isEmpty() || !typed.at(0).isPrint())) return false;
    if (event->key() == Qt::Key_Space &&
        qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
        return false;
    forwarding_ = true;
    searchBox->setFocus();
    QApplication::sendEvent(searchBox, event);
    forwarding_ = false;
    event->accept();
    return true;
}

void DictionaryScreen::keyPressEvent(QKeyEvent* event) {
    if (listening_ || !typeIntoSearchBox(event)) Screen::keyPressEvent(event);
}

// While a recording plays the window takes nothing but its closing; the cover label
// also goes with any key while "Cz - Eng" has the focus.
bool DictionaryScreen::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool mine = widget && (widget == this || isAncestorOf(widget));
    if (mine && !dismissed()) {
        switch (event->type()) {
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                if (listening_ && key->key() != Qt::Key_Escape) return true;
                if (widget == optCz && key->key() != Qt::Key_Escape) {
                    act([this] { dictionary_->uncoverTranslation(); });
                }
                if (widget != searchBox && typeIntoSearchBox(key)) return true;
                break;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                if (listening_ && widget != lblClose) return true;
                break;
            default:
                break;
        }
    }
    return Screen::eventFilter(watched, event);
}

}  // namespace marrowick::shell
