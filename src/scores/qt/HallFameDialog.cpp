#include "scores/qt/HallFameDialog.h"

#include "scores/FrmHallFame.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

namespace skerrow {

namespace {

// The name box's limit in whole characters. QLineEdit's own maximum length counts UTF-16
// units and would keep half of an emoji that just does not fit: the box would show "�"
// and the file store nothing in its place. This one lets in what fits, whole, the way the
// maximum length lets in the start of a paste.
class NameLimit : public QValidator {
public:
    NameLimit(int limit, QObject *parent) : QValidator(parent), limit_(limit) {}

    // The box's text before the edit that validate() is shown.
    void accepted(const QString &text) { before_ = text; }

    State validate(QString &input, int &pos) const override
    {
        qsizetype cursor = pos;
        const QString fitted = FitEdit(before_, input, limit_, &cursor);
        if (fitted != input) {
            input = fitted;
            pos = int(cursor);
        }
        return Acceptable;
    }

private:
    int limit_;
    QString before_;
};

// Room left between a name and its score, in pixels of the game at 1 x.
constexpr int kNameGap = 6;

} // namespace

HallFameDialog::HallFameDialog(FrmHallFame &form, ViewHost &host, QWidget *owner, int scale)
    : ModalDialog(form, host, owner, scale), form_(form)
{
    //: Window title of the Hall of Fame dialog, 360 px wide at 1× less the window buttons; the window manager cuts a longer title
    setWindowTitle(FrmHallFame::tr("Skerrow Hall of Fame"));
    setClientSize(FrmHallFame::kClientWidth, FrmHallFame::kClientHeight);

    const QFont regular = gameFont(11);
    addIcon(form.imgHOFIcon);
    lblDesc_ = addLabel(form.lblDesc, regular);
    lblDesc_->setWordWrap(true);
    for (int row = 1; row <= kHighScoreRows; ++row) {
        lblPosition_[row - 1] = addLabel(form.lblPosition(row), gameFont(11, true), form.lblPosition(row).caption);
        lblPosition_[row - 1]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lblName_[row - 1] = addLabel(form.lblName(row), regular);
        lblName_[row - 1]->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
        lblHighScore_[row - 1] = addLabel(form.lblHighScore(row), regular);
        lblHighScore_[row - 1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    txtEnterName_ = new QLineEdit(this);
    txtEnterName_->setFont(regular);
    auto *limit = new NameLimit(form.txtEnterName.maxLength, txtEnterName_);
    txtEnterName_->setValidator(limit);
    txtEnterName_->setStyleSheet(QStringLiteral("color: black"));
    connect(txtEnterName_, &QLineEdit::textChanged, this,
            [this, limit](const QString &text) {
                limit->accepted(text);
                // The views' own updates bring the box in step with the form: only the
                // player's typing is an event.
                if (form_.txtEnterName.text == text)
                    return;
                eventBegins(QStringLiteral("type ") + QuoteScriptText(text));
                form_.txtEnterName.text = text;
                this->host().eventEnds();
            });

    cmdOK_ = new QPushButton(form.cmdOK.caption, this);
    cmdOK_->setFont(regular);
    cmdOK_->setGeometry(twips(form.cmdOK));
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, [this] {
        eventBegins(QStringLiteral("click cmdOK"));
        form_.cmdOK_Click();
        afterEvent();
    });
    cmdClear_ = new QPushButton(form.cmdClear.caption, this);
    cmdClear_->setFont(regular);
    cmdClear_->setGeometry(twips(form.cmdClear));
    cmdClear_->setAutoDefault(false);
    connect(cmdClear_, &QPushButton::clicked, this, [this] {
        eventBegins(QStringLiteral("click cmdClear"));
        form_.cmdClear_Click();
        afterEvent();
    });
    setTabOrder(txtEnterName_, cmdOK_);
    setTabOrder(cmdOK_, cmdClear_);
}

void HallFameDialog::sync()
{
    lblDesc_->setText(QString(form_.lblDesc.caption).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    for (int row = 1; row <= kHighScoreRows; ++row) {
        QLabel *score = lblHighScore_[row - 1];
        score->setText(form_.lblHighScore(row).caption);
        // A score wider than its column (the best a table may hold, 2,000,000,000, is)
        // takes what it needs to the left, into the gap before the names; it stays
        // right-aligned on the column's edge.
        const QRect column = twips(form_.lblHighScore(row));
        const int width = std::max(column.width(), score->sizeHint().width());
        score->setGeometry(column.x() + column.width() - width, column.y(), width, column.height());
        showName(lblName_[row - 1], form_.lblName(row).caption, twips(form_.lblName(row)),
                 score->x() + score->width() - score->sizeHint().width() - kNameGap * gameScale());
    }
    // A screen reader reads each row whole, by its place: the name in full, however
    // narrowly it is drawn.
    for (int row = 1; row <= kHighScoreRows; ++row) {
        const QString &name = form_.lblName(row).caption;
        const QString &score = form_.lblHighScore(row).caption;
        const QString spoken =
            score.isEmpty()
                //: Read by a screen reader for an empty Hall of Fame row. %1 the place (1 to 5); not shown, read aloud, any length
                ? FrmHallFame::tr("Place %1: empty").arg(row)
            : name.isEmpty()
                //: Read by a screen reader for the Hall of Fame row whose name is being typed. %1 the place (1 to 5), %2 the score; not shown, read aloud, any length
                ? FrmHallFame::tr("Place %1: score %2").arg(row).arg(score)
                //: Read by a screen reader for a Hall of Fame row. %1 the place (1 to 5), %2 the name, %3 the score; not shown, read aloud, any length
                : FrmHallFame::tr("Place %1: %2, score %3").arg(row).arg(name, score);
        if (lblPosition_[row - 1]->accessibleName() != spoken)
            lblPosition_[row - 1]->setAccessibleName(spoken);
        if (form_.txtEnterName.visible && form_.lblName(row).top == form_.txtEnterName.top)
            //: Read by a screen reader for the box where the player types a name. %1 the place (1 to 5); not shown, read aloud, any length
            txtEnterName_->setAccessibleName(FrmHallFame::tr("Your name for place %1").arg(row));
    }
    if (txtEnterName_->text() != form_.txtEnterName.text)
        txtEnterName_->setText(form_.txtEnterName.text);
    txtEnterName_->setGeometry(twips(form_.txtEnterName));
    txtEnterName_->setVisible(form_.txtEnterName.visible);
    // The player types at once when the dialog asks for a name.
    if (form_.txtEnterName.visible && !entryShown_)
        txtEnterName_->setFocus();
    entryShown_ = form_.txtEnterName.visible;
    cmdClear_->setEnabled(form_.cmdClear.enabled);

    // The rows whose rounds can be watched again say so where the pointer rests.
    ReplayShelf *shelf = host().replayShelf();
    for (int row = 1; row <= kHighScoreRows; ++row) {
        const bool watchable = shelf && !form_.isEntryMode() && shelf->hasReplay(row);
        //: Tooltip on a Hall of Fame row whose round was kept as a replay; the tooltip widens with its text
        const QString tip = watchable ? FrmHallFame::tr("Double-click to watch this round again")
                                      : QString();
        lblName_[row - 1]->setToolTip(tip);
        lblHighScore_[row - 1]->setToolTip(tip);
    }
}

void HallFameDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    ReplayShelf *shelf = host().replayShelf();
    if (!shelf || form_.isEntryMode() || event->button() != Qt::LeftButton)
        return ModalDialog::mouseDoubleClickEvent(event);
    const QPoint at = event->position().toPoint();
    for (int row = 1; row <= kHighScoreRows; ++row) {
        const QRect line = twips(form_.lblPosition(row)).united(twips(form_.lblHighScore(row)));
        if (line.contains(at) && shelf->hasReplay(row)) {
            shelf->watchAfterDialog(row);
            cmdOK_->click();
            return;
        }
    }
    ModalDialog::mouseDoubleClickEvent(event);
}

void HallFameDialog::showName(QLabel *label, const QString &name, const QRect &column, int scoreLeft)
{
    // Row 1's name label reaches under the score column; a name stops short of its score.
    QRect place = column;
    place.setRight(std::min(column.right(), scoreLeft));
    label->setGeometry(place);
    // Laid out in its own direction, a Hebrew or Arabic name (or one that starts so) reads
    // as its writer wrote it, digits and Latin words in it included; every name still
    // starts at the column's left edge, beside its rank.
    label->setLayoutDirection(name.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, place.width()));
}

void HallFameDialog::reject()
{
    cmdOK_->click();
}

} // namespace skerrow
