#pragma once

#include <QWidget>

namespace skerrow {

class FrmMain;
struct Label;

// The 320 x 270 play field. Pixel art is drawn scaled by whole numbers with no smoothing,
// so it stays crisp at any size; the game itself always thinks in the design's pixels.
class PlayField : public QWidget {
    Q_OBJECT

public:
    PlayField(FrmMain &form, int scale, QWidget *parent = nullptr);

signals:
    void webLinkClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QRectF webLinkBox() const;

    FrmMain &form_;
    int scale_;
};

} // namespace skerrow
