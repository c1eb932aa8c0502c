#include "platform/qt/QtPlatform.h"

#include "platform/Form.h"
#include "platform/qt/ModalDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QThread>
#include <QTime>

namespace skerrow {

QtPlatform::QtPlatform(QString programFolder, QString title)
    : programFolder_(std::move(programFolder)), title_(std::move(title))
{
    // Under way while the window is built; the Load event asks for the answer.
    motion_.start();
}

bool QtPlatform::prefersLessMotion()
{
    return motion_.answer();
}

QString QtPlatform::findProgramFolder()
{
    // An installed game finds its files by the path between the two install folders that
    // CMake worked out, which holds whatever the prefix (and /usr/games to
    // /usr/share/games/skerrow in the package). A build tree has no such folder beside its
    // bin/ and keeps the program files next to the executable.
    const QString exeFolder = QCoreApplication::applicationDirPath();
    const QString installed =
        QDir(exeFolder).filePath(QStringLiteral(SKERROW_PROGRAM_FOLDER_FROM_GAME));
    if (QFileInfo(installed).isDir())
        return QDir(installed).canonicalPath();
    return exeFolder;
}

void QtPlatform::syncViews()
{
    if (window_)
        window_->sync();
    for (View *dialog : dialogs_)
        dialog->sync();
}

void QtPlatform::eventBegins(const QString &scriptLine)
{
    if (listener_)
        listener_->eventBegins(scriptLine);
}

void QtPlatform::eventEnds()
{
    if (listener_)
        listener_->eventEnds();
}

void QtPlatform::showMainWindow()
{
    window_->showCentred();
}

WindowState QtPlatform::windowState() const
{
    return window_->isMinimized() ? WindowState::Minimized : WindowState::Normal;
}

void QtPlatform::setWindowState(WindowState state)
{
    if (state == WindowState::Minimized) {
        // Qt counts a window as minimised from the request on, until the window manager
        // says otherwise; a tiling one, or none at all, never answers. Still in front and
        // focused, the window is plainly not minimised: forget the old request, so that
        // this one is a change of state again and pauses the round as the first one did.
        if (window_->isMinimized() && isMainWindowActive())
            window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
        window_->showMinimized();
    } else {
        // Back as it was before: full screen stays full screen.
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
        window_->show();
    }
}

bool QtPlatform::isMainWindowActive() const
{
    // What the window system reports, not what was asked of it: a minimised window loses
    // the focus wherever the request is honoured, and one left in front keeps playing.
    return window_->isActiveWindow() && window_->isVisible();
}

void QtPlatform::setFocus(Control &control)
{
    window_->focusControl(control);
}

void QtPlatform::refresh(const Shape &)
{
    window_->repaintNow();
}

void QtPlatform::endProgram()
{
    window_->endProgram();
}

QWidget *QtPlatform::frontWindow() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return window_;
}

MsgResult QtPlatform::show(const QString &text, MsgIcon icon, MsgButtons buttons)
{
    syncViews();
    const QMessageBox::Icon boxIcon = icon == MsgIcon::Information ? QMessageBox::Information
                                      : icon == MsgIcon::Question  ? QMessageBox::Question
                                                                   : QMessageBox::Warning;
    QMessageBox box(boxIcon, title_, text,
                    buttons == MsgButtons::Ok ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No,
                    frontWindow());
    // Texts come from the game, but nothing here is ever meant as markup.
    box.setTextFormat(Qt::PlainText);
    if (buttons == MsgButtons::YesNo)
        box.setEscapeButton(QMessageBox::No);
    // Emitted as the player answers, before the box leaves the screen.
    QObject::connect(&box, &QMessageBox::buttonClicked, &box,
                     [owner = box.parentWidget()] { GiveFocusBack(owner); });
    const int answer = box.exec();
    syncViews();
    if (buttons == MsgButtons::Ok)
        return MsgResult::Ok;
    return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

void QtPlatform::showModal(Form &form)
{
    const auto view = dialogViews_.find(typeid(form));
    if (view == dialogViews_.end())
        qFatal("skerrow: no view shows the dialog %s", qPrintable(form.name()));
    syncViews();
    // The game's own dialogs grow with the game; message boxes keep the desktop's size.
    const std::unique_ptr<ModalDialog> dialog =
        view->second(form, *this, frontWindow(), window_ ? window_->windowScale() : 1);
    form.markLoaded();
    form.load();
    dialogs_.push_back(dialog.get());
    dialog->sync();
    dialog->exec();
    // Only the program's end (a quit, the session ending, a stop signal) ends a dialog
    // whose form is still loaded: it closes as by its close box, so that whatever closing
    // keeps (the name typed in the Hall of Fame) is kept. It is the close box's event too,
    // so that a recording of the round holds the close that kept the name.
    if (form.isLoaded()) {
        eventBegins(QStringLiteral("close ") + form.name());
        form.unload();
        syncViews();
        eventEnds();
    }
    dialogs_.pop_back();
    syncViews();
}

double QtPlatform::secondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void QtPlatform::pause()
{
    QThread::msleep(1);
}

void QtPlatform::randomize()
{
    random_.seed(quint32(QTime::currentTime().msecsSinceStartOfDay()));
}

quint32 QtPlatform::beginRound(std::optional<quint32> seed)
{
    const quint32 chosen = seed ? *seed : QRandomGenerator::system()->bounded(kHighestSeed + 1);
    random_.seed(chosen);
    return chosen;
}

} // namespace skerrow
