#include "shell/FrmAbout.h"

#include "common/modSkerrow.h"

#include <QSysInfo>

namespace skerrow {

namespace {

void place(Control &control, float left, float top, float width, float height)
{
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
}

} // namespace

FrmAbout::FrmAbout()
{
    place(imgSkerrowIcon, 120, 120, 495, 495);
    place(lblTitle, 720, 120, 3135, 255);
    lblTitle.caption = kTitle;
    place(lblVersion, 720, 420, 3135, 255);
    place(linSep, 720, 720, 4200, 0);
    place(lblInfo(0), 720, 960, 4335, 615);
    lblInfo(0).caption = QStringLiteral("Written by the Skerrow pig wranglers.\n"
                                        "Free to play, share and change.");
    place(lblInfo(1), 720, 1560, 3855, 255);
    place(lblWeb, 120, 2160, 1860, 195);
    lblWeb.caption = kHomePageHost;
    place(cmdOK, 3480, 2040, 1455, 375);
    cmdOK.caption = QStringLiteral("OK");
}

void FrmAbout::load()
{
    imgSkerrowIcon.setPicture(Picture::Icon);
    lblVersion.caption = QStringLiteral("Version %1.%2.%3 for %4")
                             .arg(kVersionMajor)
                             .arg(kVersionMinor)
                             .arg(kVersionRevision)
                             .arg(OperatingSystemName());
}

QString OperatingSystemName()
{
    const QString kernel = QSysInfo::kernelType();  // "linux", "freebsd", ...
    if (kernel == QLatin1String("linux"))
        return QStringLiteral("Linux");
    return kernel.isEmpty() ? QSysInfo::productType() : kernel.left(1).toUpper() + kernel.mid(1);
}

} // namespace skerrow
