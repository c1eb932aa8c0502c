#pragma once

#include "platform/Pictures.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace skerrow {

class FrmMain;
struct Label;

// The 320 x 270 play field. Pixel art is drawn scaled by whole numbers with no smoothing,
// so it stays crisp at any size; the game itself always thinks in the design's pixels.
class PlayField : public QWidget {
    Q_OBJECT

public:
    PlayField(FrmMain &form, int scale, QWidget *parent = nullptr);

    // Draws the field `scale` times as large from now on, all of it anew.
    void setScale(int scale);
    int scale() const { return scale_; }
    // Schedules a repaint of just the parts whose look changed since the last call: a
    // tick moves a few pigs, and redrawing and sending the whole field each time cost
    // several times as much as the tick itself.
    void updateChanged();
    // Paints the whole field at once, before returning.
    void repaintAll();
    // Every text on show that does not fit where it is drawn: wider than its box, or its
    // box (a title line grows to its text) reaching past the field. The game's texts come
    // in several languages, and a cut one is easy to miss on screen.
    QStringList textsCut() const;

    // What a screen reader says the field shows: the title, or the round with its level,
    // score and lives, paused, or GAME OVER with the score. The field is one accessible
    // element named so.
    QString spokenState() const;
    // What changed last (a level reached, a life lost, paused, going on, GAME OVER): its
    // accessible description, announced as it changes, never on a mere tick.
    QString spokenChange() const { return heard_.change; }

signals:
    void webLinkClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // One thing the field draws, in drawing order, with all that decides its look.
    struct Item {
        enum Kind { Bitmap, Text, TitleText, Panel, Flash } kind;
        QRectF box;
        bool shown = false;
        Picture picture = Picture::None;
        QString caption;
        QColor ink;
        const QFont *font = nullptr;
        Qt::Alignment alignment;

        bool looksLike(const Item &other) const;
    };

    // What the screen reader was last told, to tell it only what changed.
    struct Heard {
        int screen = -1;
        int level = 0;
        int lives = 0;
        QString score;
        QString name;
        QString change;
    };

    void tellScreenReader();
    std::vector<Item> scene() const;
    void draw(QPainter &painter, const Item &item) const;
    QRect onScreen(const QRectF &box) const;
    QRectF webLinkBox() const;

    FrmMain &form_;
    int scale_;
    std::vector<Item> shown_;
    bool picturesLoaded_ = false;
    Heard heard_;
};

} // namespace skerrow
