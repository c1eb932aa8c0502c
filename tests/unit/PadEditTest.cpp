#include "platform/qt/PadWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace skerrow {
namespace {

// The edges of arcade-style name entry; the whole of it, on screen, is in gamepad_test.
TEST(StepPadEdit, StepsWrapsMovesAndGrowsUpToTheLimit)
{
    struct Case {
        const char *text;
        int cursor;
        PadButton button;
        const char *wantText;
        int wantCursor;
    };
    const QString twenty(20, u'x');
    for (const Case &c : {
             Case{"", 0, PadButton::Up, "A", 0},          // the first letter of an empty box
             Case{"", 0, PadButton::Down, "&", 0},        // ... or the last sign, backwards
             Case{"A", 0, PadButton::Down, "&", 0},       // wraps from the first to the last
             Case{"&", 0, PadButton::Up, "A", 0},         // and back
             Case{"Z", 0, PadButton::Up, "a", 0},         // capitals, small letters, digits,
             Case{"z", 0, PadButton::Up, "0", 0},         // space and signs in one ring
             Case{"9", 0, PadButton::Up, " ", 0},
             Case{"a", 0, PadButton::Up, "\u00e1", 0},    // accents right after their letter,
             Case{"\u00e4", 0, PadButton::Up, "b", 0},    // then the next letter
             Case{"b", 0, PadButton::Down, "\u00e4", 0},
             Case{"s", 0, PadButton::Up, "\u00df", 0},    // sharp s after s
             Case{"\u00dc", 0, PadButton::Up, "V", 0},
             Case{"\u00f8", 0, PadButton::Up, "A", 0},    // a typed letter outside the ring
             Case{"\u00f8", 0, PadButton::Down, "&", 0},
             Case{"AB", 0, PadButton::Right, "AB", 1},    // right moves along the name
             Case{"AB", 1, PadButton::Right, "ABA", 2},   // and past its end adds a letter
             Case{"AB", 2, PadButton::Right, "ABA", 2},   // a cursor after typing: the same
             Case{"AB", 0, PadButton::Left, "AB", 0},     // left stops at the start
             Case{"AB", 2, PadButton::Left, "AB", 1},
             Case{"AB", 7, PadButton::Up, "ABA", 2},      // a cursor beyond the text is at its end
             Case{"AB", 0, PadButton::A, "AB", 0},        // other buttons leave it alone
         }) {
        const PadEdit step = StepPadEdit({QString::fromUtf8(c.text), c.cursor}, 20, c.button);
        EXPECT_EQ(step.text, QString::fromUtf8(c.wantText)) << c.text << ' ' << int(c.button);
        EXPECT_EQ(step.cursor, c.wantCursor) << c.text << ' ' << int(c.button);
    }
    // A full box: right at its end and up or down past it add nothing.
    EXPECT_EQ(StepPadEdit({twenty, 19}, 20, PadButton::Right).text, twenty);
    EXPECT_EQ(StepPadEdit({twenty, 19}, 20, PadButton::Right).cursor, 19);
    EXPECT_EQ(StepPadEdit({twenty, 20}, 20, PadButton::Up).text, twenty);
    // Twenty accented letters are twenty characters: the box takes no more.
    const QString accents(20, u'\u00e9');
    EXPECT_EQ(StepPadEdit({accents, 19}, 20, PadButton::Right).text, accents);
}

// Up from A passes every letter the game's languages write once, and comes back to A; each
// is a single precomposed character, so a name box counts it as one.
TEST(StepPadEdit, TheRingHoldsEveryLetterOfTheLanguagesOnce)
{
    const QString needed = QStringLiteral(
        "\u00e4\u00f6\u00fc\u00df\u00e9\u00e8\u00ea\u00e0\u00e2\u00e7\u00f1\u00e1\u00ed\u00f3\u00fa\u00e3\u00f5"
        "\u00eb\u00ef\u00ee\u00f4\u00fb\u00f9\u00f2\u00ec"
        "\u00c4\u00d6\u00dc\u00c9\u00c8\u00ca\u00c0\u00c2\u00c7\u00d1\u00c1\u00cd\u00d3\u00da\u00c3\u00d5"
        "\u00cb\u00cf\u00ce\u00d4\u00db\u00d9\u00d2\u00cc"
        "AZaz09");
    QString seen;
    PadEdit edit{QStringLiteral("A"), 0};
    do {
        ASSERT_FALSE(seen.contains(edit.text)) << qPrintable(edit.text) << " twice";
        ASSERT_EQ(edit.text.size(), 1);
        ASSERT_EQ(edit.text.normalized(QString::NormalizationForm_C), edit.text);
        seen += edit.text;
        edit = StepPadEdit(edit, 20, PadButton::Up);
    } while (edit.text != QLatin1String("A") && seen.size() < 500);
    for (const QChar c : needed)
        EXPECT_TRUE(seen.contains(c)) << QString(c).toStdString();
    // Down walks the same ring backwards.
    EXPECT_EQ(StepPadEdit({seen.right(1), 0}, 20, PadButton::Up).text, QStringLiteral("A"));
    EXPECT_EQ(StepPadEdit({QStringLiteral("A"), 0}, 20, PadButton::Down).text, seen.right(1));
}

} // namespace
} // namespace skerrow

// A dialog with a check box: A ticks and unticks the box with the focus, as Space does,
// and is Return everywhere else (the default button). Offscreen: no display needed.
TEST(PadInDialog, ATicksACheckBoxAndPressesTheDefaultButtonElsewhere)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "pad_in_dialog";
    static char *argv[] = {name, nullptr};
    // Left for the process's end: destroyed among the static objects, it crashes there.
    static QApplication *app = new QApplication(argc, argv);
    (void)app;

    QDialog dialog;
    auto *box = new QCheckBox(QStringLiteral("Send my rounds"), &dialog);
    auto *edit = new QLineEdit(&dialog);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    auto *layout = new QVBoxLayout(&dialog);
    for (QWidget *widget : {static_cast<QWidget *>(box), static_cast<QWidget *>(edit), static_cast<QWidget *>(ok)})
        layout->addWidget(widget);
    ok->setDefault(true);
    int accepted = 0;
    QObject::connect(ok, &QPushButton::clicked, [&accepted] { ++accepted; });
    dialog.show();

    box->setFocus();
    skerrow::PadInDialog(&dialog, skerrow::PadButton::A);
    EXPECT_TRUE(box->isChecked());
    skerrow::PadInDialog(&dialog, skerrow::PadButton::A);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(accepted, 0);

    edit->setFocus();
    skerrow::PadInDialog(&dialog, skerrow::PadButton::A);
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(box->isChecked());
}
