/*
 * The tip-of-the-day screen builds its widgets at fixed positions, reads the settings file, shows
 * a tip and writes the settings back at once. Next and previous move `tips_` and then repaint
 * through `showTip`. The check box and every tip change funnel into `writeSettings`, which starts
 * from the values last read in `settings_` and replaces only the show-at-start value and the tip
 * number. The game is deactivated while the screen is open and reactivated by `closeTips`,
 * whichever way the screen is left.
 */
#include "shell/tips.hpp"

#include <QCheckBox>
#include <QTextEdit>

#include "shell/control.hpp"
#include "shell/gamescreen.hpp"
#include "shell/shell.hpp"
#include "shell/style.hpp"
#include "world/world.hpp"

namespace marrowick::shell {

Tips::Tips(Shell& shell, bool backToGame, QWidget* frame)
    : Screen(shell, QStringLiteral("frmTips"), QSize(464, 324), frame), tips_(shell.folder()) {
    Control& control = shell_.control();
    setBackground(control.picBck2(size()));
    // Paired with `activateGame` in `closeTips`; any path that closes this screen must go through
    // `closeTips`, or the game stays inactive.
    shell_.deactivateGame();
    control.chkTipShown = true;

    auto* title = new QLabel(QStringLiteral("Tip of the Day"), this);
    title->setGeometry(16, 8, 250, 26);
    title->setFont(arial(14, true));
    setColours(title, colours::lightOrange());
    lblClose = addCloseMark(18, 4, 10);

    lblTipCount = new QLabel(this);
    lblTipCount->setObjectName(QStringLiteral("lblTipCount"));
    lblTipCount->setGeometry(270, 12, 170, 20);
    lblTipCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTipCount->setFont(arial(10, true));
    setColours(lblTipCount, colours::lightOrange());

    auto makeBox = [this](const char* name, const QColor& colour, int y, int height) {
        auto* box = new QTextEdit(this);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(16, y, 432, height);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFont(arial(12));
        setColours(box, colour, Qt::black);
        return box;
    };
    txtTips = makeBox("txtTips", colours::lightOrange(), 42, 106);
    txtTipCzech = makeBox("txtTipCzech", colours::czechTip(), 154, 90);

    const QSize arrow(34, 36);
    imgPrevious = new ClickLabel(QString(), this);
    imgPrevious->setObjectName(QStringLiteral("imgPrevious"));
    imgPrevious->setGeometry(QRect(QPoint(16, 250), arrow));
    imgPrevious->setPixmap(control.picture(QStringLiteral(":/art/icons/arrow_left.svg"), arrow));
    imgNext = new ClickLabel(QString(), this);
    imgNext->setObjectName(QStringLiteral("imgNext"));
    imgNext->setGeometry(QRect(QPoint(414, 250), arrow));
    imgNext->setPixmap(control.picture(QStringLiteral(":/art/icons/arrow_right.svg"), arrow));
    lblNextTip = new ClickLabel(QStringLiteral("Next Tip"), this);
    lblNextTip->setObjectName(QStringLiteral("lblNextTip"));
    lblNextTip->setGeometry(330, 258, 80, 20);
    lblNextTip->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblNextTip->setFont(arial(10, true));
    setColours(lblNextTip, colours::lightOrange());

    lblSettingsFailed = new QLabel(QStringLiteral("The tip settings could not be saved."), this);
    lblSettingsFailed->setObjectName(QStringLiteral("lblSettingsFailed"));
    lblSettingsFailed->setGeometry(60, 258, 260, 20);
    lblSettingsFailed->setFont(arial(9, true));
    setColours(lblSettingsFailed, QColor(0xFF, 0x60, 0x60));
    lblSettingsFailed->hide();

    chkShowTips = new QCheckBox(QStringLiteral("Show tips on start-up"), this);
    chkShowTips->setObjectName(QStringLiteral("chkShowTips"));
    chkShowTips->setGeometry(16, 292, 230, 22);
    chkShowTips->setFont(arial(10, true));
    chkShowTips->setFocusPolicy(Qt::NoFocus);
    setColours(chkShowTips, colours::lightOrange());

    lblStart = new ClickLabel(
        backToGame ? QStringLiteral("Back to Game") : QStringLiteral("Start the Game"), this);
    lblStart->setObjectName(QStringLiteral("lblStart"));
    lblStart->setGeometry(300, 290, 148, 26);
    lblStart->setAlignment(Qt::AlignCenter);
    lblStart->setFont(arial(12));
    setColours(lblStart, colours::lightOrange(), colours::buttonBack());

    // Value 2 ticks the box only when it reads exactly "Yes" or "No".
    settings_ = readSettingsValues(shell_.folder().resolve(paths::ini)).value_or(SettingsValues{});
    // When the file cannot be read, `value_or` gives empty default values, and neither test
    // matches, so the box keeps its default state.
    if (settings_[1] == "Yes") chkShowTips->setChecked(true);
    if (settings_[1] == "No") chkShowTips->setChecked(false);
    // `showAtStart_` mirrors the box rather than the file, so any text other than "Yes" or "No" is
    // written back as the box's state.
    showAtStart_ = chkShowTips->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No");
    // The stored tip number reaches `tips_` before the first `showTip`, so it decides which tip
    // the screen opens on.
    tips_.showAfter(settings_[2]);
    showTip();
    // Writing at once stores the number of the tip now shown, and a failed write shows the warning
    // from the start.
    writeSettings();

    connect(imgNext, &ClickLabel::clicked, this, &Tips::next);
    connect(lblNextTip, &ClickLabel::clicked, this, &Tips::next);
    connect(imgPrevious, &ClickLabel::clicked, this, &Tips::previous);
    connect(lblStart, &ClickLabel::clicked, this, &Tips::closeTips);
    connect(lblClose, &ClickLabel::clicked, this, &Tips::closeTips);
    // Connected only after the box was set from the file, so those initial `setChecked` calls do
    // not trigger a write each.
    connect(chkShowTips, &QCheckBox::toggled, this, [this](bool ticked) {
        showAtStart_ = ticked ? QStringLiteral("Yes") : QStringLiteral("No");
        writeSettings();
    });

    // Tab advances like the right arrow; Escape and Return both close the screen.
    keys_ = KeyTable{
        {{Qt::Key_Right, Qt::Key_Tab}, nullptr, [this] { next(); }},
        {{Qt::Key_Left}, nullptr, [this] { previous(); }},
        {{Qt::Key_Escape, Qt::Key_Return}, nullptr, [this] { closeTips(); }},
    };
    watchControls();
    // Leaving the screen by any other route still reactivates the game.
    setOnLeaving([this] { closeTips(); });
}

void Tips::showTip() {
    // With no tips, `tips_.shown()` is never asked for; fixed texts and "Tip 0 of 0" stand in
    // their place.
    if (tipCount() == 0) {
        txtTips->setPlainText(QStringLiteral("There are no tips to show."));
        txtTipCzech->setPlainText(QStringLiteral("Nejsou k dispozici žádné tipy."));
        lblTipCount->setText(QStringLiteral("Tip 0 of 0"));
        return;
    }
    txtTips->setPlainText(fromGame(tips_.shown().english));
    txtTipCzech->setPlainText(fromGame(tips_.shown().czech));
    lblTipCount->setText(QStringLiteral("Tip %1 of %2").arg(tipNumber()).arg(tipCount()));
}

void Tips::next() {
    tips_.next();
    showTip();
}

void Tips::previous() {
    tips_.previous();
    showTip();
}

// Values 1, 4 and 5 stay as they were read; a failed write is shown, not passed over.
void Tips::writeSettings() {
    SettingsValues values = settings_;
    values[1] = toGame(showAtStart_);
    // With no tips the number read from the file is kept: a stored "7" stays "7" instead of
    // becoming 0.
    values[2] = tipCount() > 0 ? std::to_string(tipNumber()) : settings_[2];
    const auto ini = shell_.folder().resolveWritable(paths::ini);
    // The link check runs first, and `&&` skips the write when it fails; either failure counts as
    // not written.
    const bool written =
        shell_.folder().reachableWithoutLinks(ini) && writeSettingsValues(ini, values);
    // A later successful write hides the warning again.
    lblSettingsFailed->setVisible(!written);
}

void Tips::closeTips() {
    dismiss();
    // The screen is dismissed before the game is made active again.
    shell_.activateGame();
}

void Tips::mouseMovedOver(QWidget* control, QPoint) {
    QFont font = lblStart->font();
    // The start label turns bold only under the pointer. Moving onto the screen, the text boxes,
    // their children or the other click controls clears the bold; any other widget leaves it as it
    // was.
    if (control == lblStart)
        font.setBold(true);
    else if (control == this || control == txtTips || control == txtTipCzech ||
             txtTips->isAncestorOf(control) || txtTipCzech->isAncestorOf(control) ||
             control == imgPrevious || control == imgNext || control == lblNextTip)
        font.setBold(false);
    lblStart->setFont(font);
}

}  // namespace marrowick::shell
