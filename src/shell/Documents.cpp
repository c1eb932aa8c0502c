#include "shell/Documents.h"

#include "common/modSkerrow.h"
#include "platform/Controls.h"
#include "platform/Platform.h"
#include "shell/FrmAbout.h"

#include <QCoreApplication>

namespace skerrow {

bool OpenDocument(Platform &platform, const QString &target)
{
    if (platform.documents.open(target))
        return true;
    ReportNotOpened(platform.messages);
    return false;
}

void ReportNotOpened(MessageBoxes &messages)
{
    messages.show(
        //: Message box when the help page or the home page cannot be opened; wraps
        QCoreApplication::translate("FrmMain", "Sorry, your web browser could not be loaded."),
        MsgIcon::Exclamation, MsgButtons::Ok);
}

// Always over TLS: nothing a player types is sent, but a plain address invites a
// man in the middle to serve any page it likes.
QString HomePageAddress()
{
    return QStringLiteral("https://") + kHomePageHost;
}

void mnuHowtoPlay_Click(Platform &platform)
{
    OpenDocument(platform, JoinPath(platform.windows.programFolder(), QStringLiteral("Help.htm")));
}

void mnuWeb_Click(Platform &platform)
{
    OpenDocument(platform, HomePageAddress());
}

void lblWeb_Click(Platform &platform, const Label &lblWeb)
{
    OpenDocument(platform, QStringLiteral("https://") + lblWeb.caption);
}

void mnuAbout_Click(Platform &platform, FrmAbout *&slot)
{
    FrmAbout dialog;
    slot = &dialog;
    platform.dialogs.showModal(dialog);
    slot = nullptr;
}

} // namespace skerrow
