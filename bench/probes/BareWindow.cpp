// The reference for start-up and memory: the least a Qt Widgets program with sound needs to
// do to show a 320 x 270 window, with Qt Multimedia loaded through nine sound effects (one per
// sound file the game has). It paints its window cyan, as the game's field is.
//
// With --text it also has a menu bar with one menu and draws one line of text: not a
// reference for the targets, but what tells the cost of the text machinery (fontconfig,
// FreeType, HarfBuzz, the font files) that any window with words on it pays.
#include "Probe.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

class Field : public QWidget {
public:
    explicit Field(bool text) : text_(text) { setFixedSize(320, 270); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 255, 255));
        if (text_) {
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPixelSize(32);
            font.setBold(true);
            painter.setFont(font);
            painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Skerrow 2"));
        }
    }

private:
    bool text_;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool text = QCoreApplication::arguments().contains(QStringLiteral("--text"));
    const auto effects = probe::loadEveryEffect(QDir(QCoreApplication::applicationDirPath()));
    if (!text) {
        Field window(false);
        window.setWindowTitle(QStringLiteral("bare"));
        window.show();
        return app.exec();
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setCentralWidget(new Field(true));
    window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("E&xit"));
    window.show();
    return app.exec();
}
