// The desktop platform knows no form of the game: the program's wiring names the view of
// each dialog, and a form shown without one must stop the program at once instead of
// leaving the game waiting for a dialog nobody sees.
#include "platform/Form.h"
#include "platform/qt/QtPlatform.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

class FrmForgotten : public Form {
public:
    QString name() const override { return QStringLiteral("frmForgotten"); }
    void load() override {}
};

TEST(DialogViews, AFormWithNoViewStopsTheProgramNamingIt)
{
    QtPlatform platform(QStringLiteral("/opt/skerrow"), QStringLiteral("Skerrow"));
    FrmForgotten form;
    EXPECT_DEATH(platform.showModal(form), "no view shows the dialog frmForgotten");
}

} // namespace
} // namespace skerrow
