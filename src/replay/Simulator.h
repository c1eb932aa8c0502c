#pragma once

#include "platform/Platform.h"
#include "platform/ScriptedRandom.h"
#include "settings/MemorySettingsStore.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <iosfwd>
#include <string>
#include <memory>
#include <stdexcept>
#include <vector>

namespace skerrow {

class Program;

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The script ran out while a modal window was still open.
struct ScriptEnded {};

// Runs the real game logic from a script of events, with a scripted clock, scripted random
// numbers, scripted answers and a scripted active window, and prints what the game does.
class Simulator : public WindowSystem,
                  public MessageBoxes,
                  public Dialogs,
                  public Clock,
                  public SoundOutput,
                  public DocumentOpener {
public:
    // Gives the next script line, or false at the end. It is called between events, also
    // while a modal window is open, so a harness can check the game at every step.
    using LineSource = std::function<bool(std::string &line)>;

    // programFolder stands for the folder of the game's executable.
    Simulator(std::istream &script, std::ostream &out, QString programFolder);
    Simulator(LineSource source, std::ostream &out, QString programFolder);
    ~Simulator() override;

    // Runs the whole script; throws ScriptError with the line number in its message.
    void run();

    int lineNumber() const { return lineNumber_; }

    // For harnesses that check the game between the lines they feed.
    const Program &program() const { return *program_; }
    Program &program() { return *program_; }
    const MemorySettingsStore &store() const { return store_; }
    const ScriptedRandom &random() const { return random_; }
    bool programRunning() const;
    bool modalOpen() const { return !modals_.empty(); }

    // WindowSystem
    void showMainWindow() override {}
    WindowState windowState() const override { return windowState_; }
    void setWindowState(WindowState state) override;
    bool isMainWindowActive() const override;
    void setFocus(Control &) override {}
    void refresh(const Shape &shape) override;
    int showAtSize(int chosen) override;
    void setFullScreen(bool) override {}
    void endProgram() override;
    QString programFolder() const override;

    MsgResult show(const QString &text, MsgIcon icon, MsgButtons buttons) override;
    void showModal(Form &form) override;

    double secondsSinceMidnight() override;

    void play(const QString &path, float volume) override;
    bool open(const QString &target) override;

private:
    struct Modal {
        Form *form = nullptr;  // null for a message box
        MsgButtons buttons = MsgButtons::Ok;
        bool answered = false;
        MsgResult result = MsgResult::Ok;
    };

    void runUntil(const std::function<bool()> &done);
    void execute(const QStringList &words);
    void executeWhileRunning(const QString &command, const QStringList &args);
    void click(const QString &control);
    void close(const QString &form);
    void start();
    void emitLine(const QString &line);
    void flushExplosion();
    Form *formInFront() const;

    LineSource nextLine_;
    std::ostream &out_;
    QString programFolder_;
    int lineNumber_ = 0;

    MemorySettingsStore store_;
    ScriptedRandom random_;
    Platform platform_;
    std::unique_ptr<Program> program_;
    bool running_ = false;
    bool ended_ = false;

    WindowState windowState_ = WindowState::Normal;
    bool focusOther_ = false;
    std::vector<Modal *> modals_;

    double clock_ = 0;
    bool openFails_ = false;
    QString explosion_;
};

// Splits a script line into words; "quoted words" may hold spaces, \" and \\.
QStringList SplitScriptLine(const QString &line);

} // namespace skerrow
