#include "shell/FrmAbout.h"

#include "common/ProjectInfo.h"
#include "common/modSkerrow.h"

#include <QSysInfo>

namespace skerrow {

FrmAbout::FrmAbout()
{
    Place(imgSkerrowIcon, 120, 120, 495, 495);
    Place(lblTitle, 720, 120, 3135, 255);
    lblTitle.caption = kTitle;
    Place(lblVersion, 720, 420, 3135, 255);
    Place(linSep, 720, 720, 4200, 0);
    Place(lblInfo(0), 720, 960, 4335, 615);
    //: About box; two lines, 289 px wide (11 px): keep the line break
    lblInfo(0).caption = tr("Written by the Skerrow pig wranglers.\nFree to play, share and change.");
    Place(lblInfo(1), 720, 1560, 3855, 255);
    Place(lblWeb, 120, 2160, 1860, 195);
    lblWeb.caption = kHomePageHost;
    Place(cmdOK, 3480, 2040, 1455, 375);
    //: About box button, 97 px wide (11 px)
    cmdOK.caption = tr("OK");
}

void FrmAbout::load()
{
    imgSkerrowIcon.setPicture(Picture::Icon);
    //: About box; %1 is the version number, %2 the operating system (Linux); 209 px wide (11 px)
    lblVersion.caption = tr("Version %1 for %2")
                             .arg(QLatin1String(kVersion), OperatingSystemName());
}

QString OperatingSystemName()
{
    const QString kernel = QSysInfo::kernelType();  // "linux", "freebsd", ...
    if (kernel == QLatin1String("linux"))
        return QStringLiteral("Linux");
    return kernel.isEmpty() ? QSysInfo::productType() : kernel.left(1).toUpper() + kernel.mid(1);
}

} // namespace skerrow
