#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/qt/Views.h"

#include <QCloseEvent>
#include <QDialog>

class QLabel;

namespace skerrow {

// With no window manager nothing hands the focus back when a dialog closes, and the
// player's keys would go nowhere: F3 could not even resume the paused round. Called as the
// player closes a dialog, before it leaves the screen: handed over later, the X server
// would take the request for older than the closing and ignore it. An owner the window
// system has really minimised stays as it is.
void GiveFocusBack(QWidget *owner);

// A dialog of the game on screen: closing it in any way runs the form's unload, and the
// form's own unload (its OK button) ends the dialog.
class ModalDialog : public QDialog, public View {
public:
    static constexpr int kTwipsPerPixel = 15;

    // `scale`: the game's size, 1 to 4; the dialog is laid out, drawn and lettered at it.
    ModalDialog(Form &form, ViewHost &host, QWidget *owner, int scale)
        : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                             | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                             | Qt::CustomizeWindowHint),
          form_(form),
          host_(host),
          scale_(scale)
    {
    }

    // The dialogs are laid out in twips, fifteen to a pixel of the game at 1 x.
    QRect twips(const Control &control) const
    {
        return {int(control.left) / kTwipsPerPixel * scale_, int(control.top) / kTwipsPerPixel * scale_,
                int(control.width) / kTwipsPerPixel * scale_,
                int(control.height) / kTwipsPerPixel * scale_};
    }
    // The game's sans font at `pixels` of the game at 1 x.
    QFont gameFont(int pixels, bool bold = false) const;
    int gameScale() const { return scale_; }

protected:
    // Runs after every event the dialog forwards to the game.
    void afterEvent()
    {
        host_.syncViews();
        host_.eventEnds();
        if (!form_.isLoaded())
            done(QDialog::Accepted);
    }

    // Before every event the dialog forwards to the game: the same event as a line of a
    // skerrow-sim script.
    void eventBegins(const QString &scriptLine) { host_.eventBegins(scriptLine); }
    ViewHost &host() { return host_; }

    void done(int result) override
    {
        GiveFocusBack(parentWidget());
        QDialog::done(result);
    }

    void closeEvent(QCloseEvent *event) override
    {
        event->ignore();
        if (!form_.isLoaded()) {
            afterEvent();
            return;
        }
        eventBegins(QStringLiteral("close ") + form_.name());
        if (!form_.unload()) {
            host_.syncViews();
            host_.eventEnds();
            return;
        }
        afterEvent();
    }

    // The dialogs' look: the game's sans font (platform/qt/Fonts.h), plain-text labels (names
    // come from players and from a file anyone can edit: never markup), the game's icon.
    void setClientSize(int widthTwips, int heightTwips);
    QLabel *addLabel(const Control &place, const QFont &font, const QString &text = {});
    QLabel *addIcon(const Control &place);

private:
    Form &form_;
    ViewHost &host_;
    int scale_;
};

} // namespace skerrow
