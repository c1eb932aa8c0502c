#pragma once

#include "platform/Platform.h"
#include "platform/ScriptedRandom.h"
#include "platform/qt/Views.h"


#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

class QWidget;

namespace skerrow {

class ModalDialog;

// The desktop's side of the window and control services: real message boxes, modal
// dialogs, the active window, the clock and the random generator. It knows no form of the
// game: the program's wiring attaches the main window and names each dialog's view.
class QtPlatform : public WindowSystem, public MessageBoxes, public Dialogs, public Clock,
                   public RandomSource, public ViewHost {
public:
    using DialogFactory = std::function<std::unique_ptr<ModalDialog>(Form &form, ViewHost &host,
                                                                     QWidget *owner, int scale)>;

    // title: the program's, which every message box shows as its own.
    QtPlatform(QString programFolder, QString title);

    void attach(MainView *window) { window_ = window; }
    // DialogType shows the form FormType. Showing a form with no view stops the program:
    // a dialog the player never sees would leave the game waiting for it.
    template <typename FormType, typename DialogType>
    void addDialog()
    {
        dialogViews_[typeid(FormType)] = [](Form &form, ViewHost &host, QWidget *owner, int scale) {
            return std::make_unique<DialogType>(static_cast<FormType &>(form), host, owner, scale);
        };
    }

    // Redraws every view from the state after an event has changed it.
    void syncViews() override;
    // Passed on to the listener (the replay recorder), if any.
    void eventBegins(const QString &scriptLine) override;
    void eventEnds() override;
    ReplayShelf *replayShelf() override { return shelf_; }
    void setEventListener(ViewHost *listener) { listener_ = listener; }
    void setReplayShelf(ReplayShelf *shelf) { shelf_ = shelf; }

    void showMainWindow() override;
    WindowState windowState() const override;
    void setWindowState(WindowState state) override;
    bool isMainWindowActive() const override;
    void setFocus(Control &control) override;
    void refresh(const Shape &shape) override;
    int showAtSize(int chosen) override { return window_->showAtSize(chosen); }
    void setFullScreen(bool on) override { window_->setFullScreen(on); }
    void endProgram() override;
    QString programFolder() const override { return programFolder_; }

    MsgResult show(const QString &text, MsgIcon icon, MsgButtons buttons) override;
    void showModal(Form &form) override;

    double secondsSinceMidnight() override;
    void pause() override;
    void randomize() override;
    double next() override { return random_.next(); }
    quint32 beginRound(std::optional<quint32> seed) override;

    // The folder that holds the sounds and the help page: the executable's own in a
    // build tree, the installed program folder (share/games/skerrow) for an installed game.
    static QString findProgramFolder();

private:
    QWidget *frontWindow() const;

    QString programFolder_;
    QString title_;
    MainView *window_ = nullptr;
    ViewHost *listener_ = nullptr;
    ReplayShelf *shelf_ = nullptr;
    std::map<std::type_index, DialogFactory> dialogViews_;
    std::vector<View *> dialogs_;
    // The documented generator, as the runner has it: a round replays from its seed alone.
    ScriptedRandom random_;
};

} // namespace skerrow
