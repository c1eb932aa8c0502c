#include "common/ProjectInfo.h"
#include "replay/ReplayReader.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace skerrow {
namespace {

// Each way a file can fail says what is wrong with it in words the player can act on; a
// check passed must never be reported as a different fault.
TEST(CheckReplay, SaysWhyAFileIsRefused)
{
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    const QByteArray header = "# Skerrow 2 replay\n";
    const QByteArray tooLarge = header + QByteArray(int(kMaxReplayBytes), 'x');
    struct Case {
        const char *what;
        QByteArray bytes;
        QString reason;
    };
    for (const Case &c : {
             // Just over the limit: rounded up, never "4.0 MB" against a limit of 4 MB.
             Case{"one byte too many", tooLarge.left(int(kMaxReplayBytes) + 1),
                  u"It is 4.1 MB; a replay may be at most 4 MB."_qs},
             Case{"not text", QByteArray("# Skerrow 2 replay\n\0\n", 21),
                  u"It is not a Skerrow replay: it is not text."_qs},
             Case{"another first line", "start\n# end of replay\n",
                  u"It is not a Skerrow replay: its first line is not ‘# Skerrow 2 replay’."_qs},
             Case{"a version that is no number", header + "# version: banana\nstart\n# end of replay\n",
                  u"It is damaged: its version line does not hold a version number."_qs},
             Case{"a newer version", header + "# version: 99.0\nstart\n# end of replay\n",
                  u"It was made by Skerrow 99.0, a newer version than this one (%1)."_qs.arg(QLatin1String(kVersion))},
             Case{"cut short", header + "# version: 2.0.0\nstart\ntick 5\n",
                  u"It is incomplete: it stops at line 4."_qs},
         })
        EXPECT_EQ(CheckReplay(c.bytes, QString()).error, c.reason) << c.what;
    QLocale::setDefault(before);
}

} // namespace
} // namespace skerrow
