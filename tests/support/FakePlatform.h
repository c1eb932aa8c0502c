#pragma once

#include "platform/Controls.h"
#include "platform/Platform.h"
#include "platform/ScriptedRandom.h"
#include "settings/MemorySettingsStore.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace skerrow::testing {

// Every platform service, scripted: answers and random numbers are queued, everything the
// game asks for is recorded. The random numbers are skerrow-sim's: queue() some, and the
// rest come from its generator with seed 1.
class FakePlatform : public WindowSystem, public MessageBoxes, public Dialogs, public Clock,
                     public ScriptedRandom, public SoundOutput, public DocumentOpener {
public:
    FakePlatform() : platform{*this, *this, *this, *this, *this, *this, store, *this} {}

    void showMainWindow() override { shown = true; }
    WindowState windowState() const override { return state; }
    // Raises the main window's Resize event, as the platform promises, once a test has
    // named the window with attach().
    void setWindowState(WindowState newState) override
    {
        state = newState;
        if (resize)
            resize();
    }
    template <typename Window>
    void attach(Window &window)
    {
        resize = [&window] { window.Form_Resize(); };
    }
    bool isMainWindowActive() const override { return active; }
    void setFocus(Control &control) override { focused = &control; }
    void refresh(const Shape &shape) override
    {
        ++refreshes;
        frames.push_back(shape);
        if (refreshed)
            refreshed();
    }
    // Shows the size chosen; with none, or more than the screen takes, the largest that fits.
    int showAtSize(int chosen) override
    {
        sizesAsked.push_back(chosen);
        return chosen >= 1 && chosen <= largestSize ? chosen : largestSize;
    }
    void setFullScreen(bool on) override { fullScreen = on; }
    bool prefersLessMotion() override
    {
        ++lessMotionAsked;
        return lessMotion;
    }
    void endProgram() override { ended = true; }
    QString programFolder() const override { return folder; }

    MsgResult show(const QString &text, MsgIcon, MsgButtons) override;
    void showModal(Form &form) override;

    double secondsSinceMidnight() override;

    void play(const QString &path, float /*volume*/) override { sounds << path; }
    bool open(const QString &target) override
    {
        opened << target;
        return openSucceeds;
    }

    MemorySettingsStore store;
    Platform platform;

    QString folder = QStringLiteral("/opt/skerrow");
    WindowState state = WindowState::Normal;
    bool active = true;
    int largestSize = 2;
    std::vector<int> sizesAsked;
    bool fullScreen = false;
    bool lessMotion = false;
    int lessMotionAsked = 0;
    bool shown = false;
    bool ended = false;
    bool openSucceeds = true;
    Control *focused = nullptr;
    int refreshes = 0;
    std::vector<Shape> frames;  // as each refresh found the shape
    std::function<void()> refreshed;
    double clock = 0;
    std::deque<MsgResult> answers;
    QStringList messages;
    QStringList sounds;
    QStringList opened;
    QStringList dialogs;
    std::function<void()> resize;
};

} // namespace skerrow::testing
