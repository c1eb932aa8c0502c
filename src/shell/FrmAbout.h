#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QCoreApplication>

namespace skerrow {

// The About box; places and sizes in twips (15 to a pixel).
class FrmAbout : public Form {
    Q_DECLARE_TR_FUNCTIONS(FrmAbout)

public:
    static constexpr int kClientWidth = 5055;
    static constexpr int kClientHeight = 2520;

    FrmAbout();

    QString name() const override { return QStringLiteral("frmAbout"); }
    void load() override;

    void cmdOK_Click() { unload(); }

    Image imgSkerrowIcon;
    Label lblTitle;
    Label lblVersion;
    Control linSep;  // a line from (left, top) to (left + width, top)
    ControlArray<Label> lblInfo{0, 1};
    Label lblWeb;
    Button cmdOK;
};

// The system the game runs on, as the About box names it.
QString OperatingSystemName();

} // namespace skerrow
