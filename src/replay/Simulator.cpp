/*
 * Runs a text script against the game's Program with no window, and stands in for most of its
 * platform itself: the platform_ list hands it *this in most places, plus random_ and store_. run
 * feeds lines through runUntil, which splits each line with SplitScriptLine and passes it to
 * execute; commands that need a started program go on to executeWhileRunning. When the program
 * shows a message box or a modal dialog, a Modal goes on modals_ and a nested runUntil keeps
 * reading lines until it is answered or unloaded, so the script drives modal windows from inside
 * the program's own call. Each thing the program does comes out as one line on out_, and explosion
 * frames gathered in explosion_ are written before any later line so the output keeps its order.
 */
#include "replay/Simulator.h"

#include "common/GameSize.h"
#include "game/Program.h"
#include "platform/ScriptText.h"
#include "scores/FrmHallFame.h"
#include "settings/Settings.h"
#include "shell/FrmAbout.h"
#include "replay/StateDump.h"


#include <istream>
#include <ostream>
#include <string>

namespace skerrow {

namespace {

// The word for the icon in a "msgbox" line; a value outside the three cases gives "".
const char *iconName(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return "information";
    case MsgIcon::Question: return "question";
    case MsgIcon::Exclamation: return "exclamation";
    }
    return "";
}

// Throws a ScriptError that names what was expected, e.g. toInt("x", "a number") gives: expected a
// number, got "x".
int toInt(const QString &word, const char *what)
{
    bool ok = false;
    const int value = word.toInt(&ok);
    if (!ok)
        throw ScriptError(std::string("expected ") + what + ", got \"" + word.toStdString() + '"');
    return value;
}

// Like toInt but for a double; callers check the range themselves.
double toNumber(const QString &word, const char *what)
{
    bool ok = false;
    const double value = word.toDouble(&ok);
    if (!ok)
        throw ScriptError(std::string("expected ") + what + ", got \"" + word.toStdString() + '"');
    return value;
}

// Both bounds are inclusive: (1, 1) demands exactly one argument, and (0, 0) demands none.
void expectArgs(const QStringList &args, qsizetype least, qsizetype most)
{
    if (args.size() < least || args.size() > most)
        throw ScriptError("wrong number of arguments");
}

// Only the exact lowercase words count; "On" or "1" is a script error.
bool onOff(const QString &word)
{
    if (word == QLatin1String("on"))
        return true;
    if (word == QLatin1String("off"))
        return false;
    throw ScriptError("expected on or off");
}

} // namespace

// Words are split by spaces and tabs only. A word that begins with a quote runs to the next
// unescaped quote and may hold spaces: `type "a \"b\""` gives type and a "b". A quote inside an
// unquoted word is kept as a plain character. An empty line gives no words.
QStringList SplitScriptLine(const QString &line)
{
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        while (i < n && (line[i] == u' ' || line[i] == u'\t'))
            ++i;
        if (i >= n)
            break;
        QString word;
        if (line[i] == u'"') {
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = line[i++];
                if (c == u'"') {
                    closed = true;
                    break;
                }
                if (c == u'\\' && i < n && (line[i] == u'"' || line[i] == u'\\'))
                    word += line[i++];
                else
                    word += c;
            }
            if (!closed)
                throw ScriptError("unterminated quoted text");
        } else {
            while (i < n && line[i] != u' ' && line[i] != u'\t')
                word += line[i++];
        }
        words << word;
    }
    return words;
}

// The lambda holds the stream by reference, so the stream must outlive the Simulator.
Simulator::Simulator(std::istream &script, std::ostream &out, QString programFolder)
    : Simulator([&script](std::string &line) { return bool(std::getline(script, line)); }, out,
                std::move(programFolder))
{
}

// program_ is built on platform_, so platform_ must be declared before program_ for it to be
// constructed first.
Simulator::Simulator(LineSource source, std::ostream &out, QString programFolder)
    : nextLine_(std::move(source)),
      out_(out),
      programFolder_(std::move(programFolder)),
      platform_{*this, *this, *this, *this, random_, *this, store_, *this},
      program_(std::make_unique<Program>(platform_))
{
}

Simulator::~Simulator() = default;

void Simulator::run()
{
    // The top level never stops early and ends when the source runs out; frames still pending are
    // written last.
    runUntil([] { return false; });
    flushExplosion();
}

// Reads script lines until done() holds: the top level never finishes early, a modal
// window's loop finishes when it has closed, exactly as a modal event loop would.
void Simulator::runUntil(const std::function<bool()> &done)
{
    // Worked out once on entry: when the lines run out inside a modal window, the program's call
    // that waits on it cannot return normally, so ScriptEnded unwinds it instead.
    const bool nested = !modals_.empty();
    std::string raw;
    while (!done()) {
        if (!nextLine_(raw)) {
            if (nested)
                throw ScriptEnded{};
            return;
        }
        // Counts every line read, blank and comment lines too, so the count matches the line
        // numbers of the file.
        ++lineNumber_;
        // Lets a script saved with CRLF line ends read the same as one with LF.
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        const QString line = QString::fromUtf8(raw);
        const QString trimmed = line.trimmed();
        // This skips blank lines and every "#" line, including a replay's header lines.
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        execute(SplitScriptLine(line));
        flushExplosion();
        out_.flush();
    }
}

bool Simulator::programRunning() const
{
    // Goes false after "close frmMain" and stays so until the next "start".
    return running_ && !ended_;
}

void Simulator::execute(const QStringList &words)
{
    // words is never empty here, because a line that still has text after trimming holds some
    // character other than a space or a tab.
    const QString command = words.first();
    const QStringList args = words.mid(1);

    // Only seed, rng, clock, setting, setting-scrambled, store-fails, open-fails, start and dump
    // work before "start"; every other command needs a running program.
    if (command == QLatin1String("seed")) {
        expectArgs(args, 1, 1);
        // A negative number wraps to a large unsigned seed.
        random_.seed(std::mt19937::result_type(toInt(args[0], "a number")));
    } else if (command == QLatin1String("rng")) {
        expectArgs(args, 1, 1000000);
        for (const QString &word : args) {
            const double r = toNumber(word, "a number");
            // The negated test also rejects NaN; each number is queued in the order written.
            if (!(r >= 0 && r < 1))
                throw ScriptError("random numbers lie in [0, 1)");
            random_.queue({r});
        }
    } else if (command == QLatin1String("clock")) {
        expectArgs(args, 1, 1);
        const double seconds = toNumber(args[0], "seconds");
        // Written negated so that NaN fails as well.
        if (!(seconds >= 0 && seconds < 86400))
            throw ScriptError("the clock runs from 0 to 86400 seconds");
        clock_ = seconds;
    } else if (command == QLatin1String("setting") || command == QLatin1String("setting-scrambled")) {
        expectArgs(args, 3, 3);
        const bool scrambled = command == QLatin1String("setting-scrambled");
        // The script gives plain text and the store receives the scrambled form.
        store_.put(args[0], args[1], scrambled ? ScrambleText(args[2]) : args[2]);
    } else if (command == QLatin1String("store-fails")) {
        expectArgs(args, 1, 1);
        store_.setFailing(onOff(args[0]));
    } else if (command == QLatin1String("open-fails")) {
        expectArgs(args, 1, 1);
        openFails_ = onOff(args[0]);
    } else if (command == QLatin1String("start")) {
        expectArgs(args, 0, 0);
        start();
    } else if (command == QLatin1String("dump")) {
        expectArgs(args, 0, 0);
        emitLine(QStringLiteral("state ") + DumpState(*program_, store_, formInFront(), programRunning(), windowState_));
    } else if (!programRunning()) {
        throw ScriptError("the program is not running");
    } else {
        executeWhileRunning(command, args);
    }
}

void Simulator::executeWhileRunning(const QString &command, const QStringList &args)
{
    FrmMain &frmMain = program_->frmMain;
    Modal *front = modals_.empty() ? nullptr : modals_.back();

    if (command == QLatin1String("tick")) {
        expectArgs(args, 0, 1);
        // "tick" with no count is one tick; the loop stops early once the program ends or its
        // timer is disabled.
        const int count = args.isEmpty() ? 1 : toInt(args[0], "a number of ticks");
        // A Timer event of a disabled timer does nothing, and nothing inside this loop can
        // enable it again: the rest of the count can be skipped.
        for (int i = 0; i < count && programRunning() && frmMain.timMove.enabled(); ++i)
            frmMain.timMove_Timer();
    } else if (command == QLatin1String("key")) {
        expectArgs(args, 1, 1);
        if (front)
            throw ScriptError("a modal window is open");
        frmMain.Form_KeyDown(toInt(args[0], "a key code"), 0);
    } else if (command == QLatin1String("menu")) {
        expectArgs(args, 1, 2);
        if (front)
            throw ScriptError("a modal window is open");
        // -1 stands for no index.
        const int index = args.size() == 2 ? toInt(args[1], "an index") : -1;
        if (!frmMain.clickMenu(args[0], index))
            throw ScriptError("no menu item " + args[0].toStdString());
    } else if (command == QLatin1String("click")) {
        expectArgs(args, 1, 1);
        click(args[0]);
    } else if (command == QLatin1String("type")) {
        expectArgs(args, 1, 1);
        // Typing only reaches the Hall of Fame dialog, and the text is cut to the field's
        // maxLength on whole characters.
        auto *dialog = front ? dynamic_cast<FrmHallFame *>(front->form) : nullptr;
        if (!dialog)
            throw ScriptError("the Hall of Fame dialog is not in front");
        dialog->txtEnterName.text = CutToWholeCharacters(args[0], dialog->txtEnterName.maxLength);
    } else if (command == QLatin1String("close")) {
        expectArgs(args, 1, 1);
        close(args[0]);
    } else if (command == QLatin1String("minimize") || command == QLatin1String("restore")) {
        expectArgs(args, 0, 0);
        setWindowState(command == QLatin1String("minimize") ? WindowState::Minimized
                                                            : WindowState::Normal);
    } else if (command == QLatin1String("focus")) {
        expectArgs(args, 1, 1);
        if (args[0] != QLatin1String("other") && args[0] != QLatin1String("main"))
            throw ScriptError("expected focus other or focus main");
        // "focus other" makes isMainWindowActive false until "focus main".
        focusOther_ = args[0] == QLatin1String("other");
    } else if (command == QLatin1String("answer")) {
        expectArgs(args, 1, 1);
        // A Modal with no form is a message box.
        if (!front || front->form)
            throw ScriptError("no message box is open");
        const QString &a = args[0];
        if (front->buttons == MsgButtons::Ok && a == QLatin1String("ok"))
            front->result = MsgResult::Ok;
        else if (front->buttons == MsgButtons::YesNo && a == QLatin1String("yes"))
            front->result = MsgResult::Yes;
        else if (front->buttons == MsgButtons::YesNo && a == QLatin1String("no"))
            front->result = MsgResult::No;
        else
            throw ScriptError("the message box has no button " + a.toStdString());
        // This ends the nested runUntil in show, which then returns the result.
        front->answered = true;
    } else {
        throw ScriptError("unknown command " + command.toStdString());
    }
}

void Simulator::click(const QString &control)
{
    Modal *front = modals_.empty() ? nullptr : modals_.back();
    // With no modal in front, a click on a hidden or disabled control does nothing, as a real
    // click would; an unknown name is a script error.
    if (!front) {
        FrmMain &frmMain = program_->frmMain;
        if (control == QLatin1String("cmdPlay")) {
            if (frmMain.cmdPlay.visible && frmMain.cmdPlay.enabled)
                frmMain.cmdPlay_Click();
        } else if (control == QLatin1String("cmdPaused")) {
            if (frmMain.cmdPaused.visible && frmMain.cmdPaused.enabled)
                frmMain.cmdPaused_Click();
        } else if (control == QLatin1String("lblWeb")) {
            if (frmMain.lblWeb.visible)
                frmMain.lblWeb_Click();
        } else {
            throw ScriptError("frmMain has no control " + control.toStdString() + " to click");
        }
        return;
    }
    if (auto *hallFame = dynamic_cast<FrmHallFame *>(front->form)) {
        if (control == QLatin1String("cmdOK")) {
            if (hallFame->cmdOK.visible && hallFame->cmdOK.enabled)
                hallFame->cmdOK_Click();
        } else if (control == QLatin1String("cmdClear")) {
            if (hallFame->cmdClear.visible && hallFame->cmdClear.enabled)
                hallFame->cmdClear_Click();
        } else {
            throw ScriptError("frmHallFame has no control " + control.toStdString() + " to click");
        }
        return;
    }
    if (auto *about = dynamic_cast<FrmAbout *>(front->form)) {
        if (control != QLatin1String("cmdOK"))
            throw ScriptError("frmAbout has no control " + control.toStdString() + " to click");
        about->cmdOK_Click();
        return;
    }
    // Only a message box remains, and it takes "answer", not "click".
    throw ScriptError("a message box is in front");
}

void Simulator::close(const QString &form)
{
    Modal *front = modals_.empty() ? nullptr : modals_.back();
    if (form == QLatin1String("frmMain")) {
        if (front)
            throw ScriptError("frmMain is not in front");
        bool cancel = false;
        // The form may cancel; only an uncancelled close ends the program.
        program_->frmMain.Form_QueryUnload(cancel, 0);
        if (!cancel)
            endProgram();
        return;
    }
    // A dialog closes only when it is in front and has that name; unloading it ends the loop in
    // showModal.
    if (!front || !front->form || front->form->name() != form)
        throw ScriptError(form.toStdString() + " is not in front");
    front->form->unload();
}

void Simulator::start()
{
    if (programRunning())
        throw ScriptError("the program is already running");
    // After the program has ended, a second start plays on a fresh Program; the first start uses
    // the one built with the Simulator.
    if (running_)
        program_ = std::make_unique<Program>(platform_);
    running_ = true;
    ended_ = false;
    windowState_ = WindowState::Normal;
    focusOther_ = false;
    program_->start();
}

void Simulator::emitLine(const QString &line)
{
    // Pending frames go out first, so they come before the line that follows them.
    flushExplosion();
    out_ << line.toStdString() << '\n';
}

void Simulator::flushExplosion()
{
    if (explosion_.isEmpty())
        return;
    out_ << "explosion " << explosion_.toStdString() << '\n';
    explosion_.clear();
}

Form *Simulator::formInFront() const
{
    // Skips message boxes to find the topmost dialog, or nullptr when none is open.
    for (auto it = modals_.rbegin(); it != modals_.rend(); ++it)
        if ((*it)->form)
            return (*it)->form;
    return nullptr;
}

void Simulator::setWindowState(WindowState state)
{
    windowState_ = state;
    // The program is told of the change as a real resize would tell it.
    program_->frmMain.Form_Resize();
}

// The runner's window stands on a 1920 x 1080 screen with 60 pixels of menu bar and title
// bar: with nothing chosen the game shows at 2 x, and 4 x is more than the screen takes.
int Simulator::showAtSize(int chosen)
{
    return WindowSize(chosen, QSize(1920, 1080), QSize(0, 60));
}

bool Simulator::isMainWindowActive() const
{
    // The main window is active only with no modal open, not minimized, and focus not given to
    // another window.
    return modals_.empty() && windowState_ != WindowState::Minimized && !focusOther_;
}

// One frame of the explosion flash; the flash always has fifty.
void Simulator::refresh(const Shape &shape)
{
    if (!shape.visible)
        return;
    // 'Y' for a yellow frame and 'R' for any other colour; a hidden shape adds nothing.
    explosion_ += shape.fillColor == FrmMain::kYellow ? u'Y' : u'R';
    // A full flash goes out as one line; fewer frames go out at the next emitLine or at the end of
    // run.
    if (explosion_.size() == 50)
        flushExplosion();
}

void Simulator::endProgram()
{
    ended_ = true;
    emitLine(QStringLiteral("ended"));
}

QString Simulator::programFolder() const
{
    return programFolder_;
}

MsgResult Simulator::show(const QString &text, MsgIcon icon, MsgButtons buttons)
{
    emitLine(QStringLiteral("msgbox %1 %2 %3")
                 .arg(QLatin1String(iconName(icon)),
                      QLatin1String(buttons == MsgButtons::Ok ? "ok" : "yesno"), QuoteScriptText(text)));
    // The Modal lives on this stack frame and is popped before it goes out of scope.
    Modal box;
    box.buttons = buttons;
    modals_.push_back(&box);
    // Runs the script until an "answer" line sets answered.
    runUntil([&box] { return box.answered; });
    modals_.pop_back();
    return box.result;
}

void Simulator::showModal(Form &form)
{
    emitLine(QStringLiteral("dialog %1 open").arg(form.name()));
    // Marked loaded before load runs, so the loop below keeps reading until the form unloads
    // itself.
    form.markLoaded();
    form.load();
    Modal dialog;
    dialog.form = &form;
    modals_.push_back(&dialog);
    runUntil([&form] { return !form.isLoaded(); });
    modals_.pop_back();
    emitLine(QStringLiteral("dialog %1 close").arg(form.name()));
}

double Simulator::secondsSinceMidnight()
{
    const double now = clock_;
    // Each reading moves the clock on by 5 ms and wraps at midnight: 86399.998 is returned and
    // leaves the clock at 0.003.
    clock_ += 0.005;
    if (clock_ >= 86400)
        clock_ -= 86400;
    return now;
}

void Simulator::play(const QString &path, float /*volume*/)
{
    // The name after the last slash of either kind; with no slash the index is -1 and the whole
    // path is printed.
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    emitLine(QStringLiteral("sound ") + path.mid(slash + 1));
}

bool Simulator::open(const QString &target)
{
    emitLine(QStringLiteral("open ") + QuoteScriptText(target));
    // Opening reports success unless "open-fails on" was given.
    return !openFails_;
}

} // namespace skerrow
