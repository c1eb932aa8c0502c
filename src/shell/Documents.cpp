#include "shell/Documents.h"

#include "common/modSkerrow.h"
#include "game/Program.h"
#include "platform/Platform.h"
#include "shell/FrmAbout.h"

namespace skerrow {

bool OpenDocument(Program &program, const QString &target)
{
    if (program.platform.documents.open(target))
        return true;
    ReportNotOpened(program);
    return false;
}

void ReportNotOpened(Program &program)
{
    //: Message box when the help page or the home page cannot be opened
    program.platform.messages.show(FrmMain::tr("Sorry, your web browser could not be loaded."),
                                   MsgIcon::Exclamation, MsgButtons::Ok);
}

// Always over TLS: nothing a player types is sent, but a plain address invites a
// man in the middle to serve any page it likes.
QString HomePageAddress()
{
    return QStringLiteral("https://") + kHomePageHost;
}

void mnuHowtoPlay_Click(Program &program)
{
    OpenDocument(program, JoinPath(program.platform.windows.programFolder(),
                                   QStringLiteral("Help.htm")));
}

void mnuWeb_Click(Program &program)
{
    OpenDocument(program, HomePageAddress());
}

void lblWeb_Click(Program &program)
{
    OpenDocument(program, QStringLiteral("https://") + program.frmMain.lblWeb.caption);
}

void mnuAbout_Click(Program &program)
{
    FrmAbout dialog;
    program.frmAbout = &dialog;
    program.platform.dialogs.showModal(dialog);
    program.frmAbout = nullptr;
}

} // namespace skerrow
