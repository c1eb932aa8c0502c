#include "game/qt/PlayField.h"

#include "game/FrmMain.h"
#include "platform/qt/Pictures.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace skerrow {

namespace {

// Liberation Sans has the metrics of the classic desktop sans fonts the design names.
// Sizes are in design pixels (a point is 4/3 of a pixel at the design's 96 dots per inch).
QFont designFont(double points, bool bold, bool italic = false, bool underline = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(int(points * 4 / 3 + 0.5));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QColor colour(unsigned rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

QRectF box(const Control &control)
{
    return {control.left, control.top, control.width, control.height};
}

void drawImage(QPainter &painter, const Image &image)
{
    if (image.visible && image.picture != Picture::None)
        painter.drawPixmap(QRectF(image.left, image.top, image.width, image.height),
                           PicturePixmap(image.picture), QRectF());
}

// Captions are always plain text: "&" is a character, never an access key or markup.
void drawLabel(QPainter &painter, const Label &label, const QFont &font, const QColor &ink,
               Qt::Alignment alignment)
{
    if (!label.visible)
        return;
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(box(label), int(alignment | Qt::AlignTop | Qt::TextSingleLine), label.caption);
}

// The title-screen labels are sized to their text around the design's common centre.
QRectF fittedBox(const Label &label, const QFont &font)
{
    const qreal width = std::max<qreal>(label.width, QFontMetricsF(font).horizontalAdvance(label.caption) + 4);
    const qreal centre = label.left + label.width / 2;
    return {centre - width / 2, label.top, width, label.height};
}

void drawTitleLabel(QPainter &painter, const Label &label, const QFont &font, const QColor &ink)
{
    if (!label.visible)
        return;
    const QRectF area = fittedBox(label, font);
    painter.fillRect(area, colour(FrmMain::kCyan));
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(area, int(Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine), label.caption);
}

const QFont &webFont()
{
    static const QFont font = designFont(9.75, true, false, true);
    return font;
}

} // namespace

PlayField::PlayField(FrmMain &form, int scale, QWidget *parent)
    : QWidget(parent), form_(form), scale_(scale)
{
    setFixedSize(int(FrmMain::kScaleWidth) * scale, int(FrmMain::kScaleHeight) * scale);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

QRectF PlayField::webLinkBox() const
{
    return fittedBox(form_.lblWeb, webFont());
}

void PlayField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.scale(scale_, scale_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(QRectF(0, 0, FrmMain::kScaleWidth, FrmMain::kScaleHeight), colour(FrmMain::kCyan));

    const QColor black(Qt::black);
    const QColor windowText = palette().color(QPalette::WindowText);

    // The title screen: it overlaps nothing else.
    for (int k = 0; k <= 4; ++k)
        drawImage(painter, form_.imgStorePig(k));
    drawTitleLabel(painter, form_.lblTitle(0), designFont(24, true), black);
    drawTitleLabel(painter, form_.lblTitle(1), designFont(11.25, false, true), black);
    drawTitleLabel(painter, form_.lblWeb, webFont(), QColor(0, 0, 255));

    // Back to front, as the design orders what can overlap.
    for (const Image &segment : form_.imgBottom)
        drawImage(painter, segment);
    for (const Image &pig : form_.imgFallPig)
        drawImage(painter, pig);
    drawImage(painter, form_.imgBulge);
    drawImage(painter, form_.imgSucker(0));
    drawImage(painter, form_.imgSucker(1));
    if (form_.shpResults.visible) {
        painter.setPen(palette().color(QPalette::Light));
        painter.setBrush(palette().color(QPalette::Button));
        painter.drawRect(box(form_.shpResults).adjusted(0, 0, -1, -1));
    }
    drawLabel(painter, form_.lblScore, designFont(11.25, false), windowText, Qt::AlignRight);
    for (const Image &life : form_.imgLives)
        drawImage(painter, life);
    drawLabel(painter, form_.lblLevel, designFont(11.25, false), windowText, Qt::AlignLeft);
    drawLabel(painter, form_.lblMessage, designFont(12, true), black, Qt::AlignHCenter);
    drawLabel(painter, form_.lblGameOver, designFont(22.5, true), QColor(128, 0, 0), Qt::AlignHCenter);
    if (form_.shpExplosion.visible)
        painter.fillRect(box(form_.shpExplosion), colour(form_.shpExplosion.fillColor));
}

void PlayField::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && form_.lblWeb.visible
        && webLinkBox().contains(event->position() / scale_))
        emit webLinkClicked();
}

void PlayField::mouseMoveEvent(QMouseEvent *event)
{
    if (form_.lblWeb.visible && webLinkBox().contains(event->position() / scale_))
        setCursor(LinkCursor());
    else
        unsetCursor();
}

} // namespace skerrow
