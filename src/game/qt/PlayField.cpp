#include "game/qt/PlayField.h"

#include "game/FrmMain.h"
#include "game/PigKinds.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Pictures.h"

#include "common/modSkerrow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace skerrow {

namespace {

// Sizes are in design pixels (a point is 4/3 of a pixel at the design's 96 dots per inch).
QFont designFont(double points, bool bold, bool italic = false, bool underline = false)
{
    QFont font = SansFont(int(points * 4 / 3 + 0.5), bold);
    font.setStyleHint(QFont::SansSerif);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// The build embeds the pictures it read from the kinds table's lines.
static_assert(SKERROW_PIG_PICTURES == kPigKindCount,
              "src/CMakeLists.txt found another number of pig kinds than kPigKinds holds: one row a line");

// A pig's picture is named by its kind, every other one by the window's design.
QString pictureName(Picture picture)
{
    const int kind = pigKindOf(picture);
    return kind >= 0 && kind < kPigKindCount ? QLatin1String(kPigKinds[std::size_t(kind)].picture)
                                             : PictureName(picture);
}

QColor colour(unsigned rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

QRectF box(const Control &control)
{
    return {control.left, control.top, control.width, control.height};
}

// The title-screen labels are sized to their text around the design's common centre.
QRectF fittedBox(const Label &label, const QFont &font)
{
    const qreal width = std::max<qreal>(label.width, QFontMetricsF(font).horizontalAdvance(label.caption) + 4);
    const qreal centre = label.left + label.width / 2;
    return {centre - width / 2, label.top, width, label.height};
}

const QFont &titleFont()
{
    static const QFont font = designFont(24, true);
    return font;
}

const QFont &subtitleFont()
{
    static const QFont font = designFont(11.25, false, true);
    return font;
}

const QFont &webFont()
{
    static const QFont font = designFont(9.75, true, false, true);
    return font;
}

const QFont &statusFont()
{
    static const QFont font = designFont(11.25, false);
    return font;
}

const QFont &messageFont()
{
    static const QFont font = designFont(12, true);
    return font;
}

const QFont &gameOverFont()
{
    static const QFont font = designFont(22.5, true);
    return font;
}

// The field as a screen reader meets it: one picture whose name says what it shows.
class PlayFieldAccessible : public QAccessibleWidget {
public:
    explicit PlayFieldAccessible(PlayField *field) : QAccessibleWidget(field, QAccessible::Canvas) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *field = static_cast<const PlayField *>(widget());
        if (t == QAccessible::Name)
            return field->spokenState();
        if (t == QAccessible::Description)
            return field->spokenChange();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *playFieldAccessible(const QString & /*className*/, QObject *object)
{
    if (auto *field = qobject_cast<PlayField *>(object))
        return new PlayFieldAccessible(field);
    return nullptr;
}

} // namespace

bool PlayField::Item::looksLike(const Item &other) const
{
    if (!shown && !other.shown)
        return true;
    return shown == other.shown && kind == other.kind && box == other.box
           && picture == other.picture && caption == other.caption && ink == other.ink;
}

PlayField::PlayField(FrmMain &form, int scale, QWidget *parent)
    : QWidget(parent), form_(form), scale_(scale)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(playFieldAccessible);
        return true;
    }();
    (void)factoryInstalled;
    setFixedSize(int(FrmMain::kScaleWidth) * scale, int(FrmMain::kScaleHeight) * scale);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PlayField::setScale(int scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    setFixedSize(int(FrmMain::kScaleWidth) * scale, int(FrmMain::kScaleHeight) * scale);
    update();
}

// Back to front, as the design orders what can overlap.
std::vector<PlayField::Item> PlayField::scene() const
{
    std::vector<Item> items;
    items.reserve(48);
    auto bitmap = [&](const Image &image) {
        items.push_back({Item::Bitmap, box(image), image.visible && image.picture != Picture::None,
                         image.picture, {}, {}, nullptr, {}});
    };
    auto text = [&](const Label &label, const QFont &font, const QColor &ink, Qt::Alignment alignment) {
        items.push_back({Item::Text, box(label), label.visible, Picture::None, label.caption, ink,
                         &font, alignment});
    };
    auto titleText = [&](const Label &label, const QFont &font, const QColor &ink) {
        items.push_back({Item::TitleText, label.visible ? fittedBox(label, font) : box(label),
                         label.visible, Picture::None, label.caption, ink, &font, Qt::AlignHCenter});
    };

    const QColor black(Qt::black);
    const QColor windowText = palette().color(QPalette::WindowText);

    // The title screen: it overlaps nothing else.
    for (int k = 0; k < FrmMain::kTitlePigs; ++k)
        bitmap(form_.imgStorePig(k));
    titleText(form_.lblTitle(0), titleFont(), black);
    titleText(form_.lblTitle(1), subtitleFont(), black);
    titleText(form_.lblWeb, webFont(), QColor(0, 0, 255));

    for (const Image &segment : form_.imgBottom)
        bitmap(segment);
    for (const Image &pig : form_.imgFallPig)
        bitmap(pig);
    bitmap(form_.imgBulge);
    bitmap(form_.imgSucker(0));
    bitmap(form_.imgSucker(1));
    items.push_back({Item::Panel, box(form_.shpResults), form_.shpResults.visible, Picture::None,
                     {}, palette().color(QPalette::Button), nullptr, {}});
    text(form_.lblScore, statusFont(), windowText, Qt::AlignRight);
    for (const Image &life : form_.imgLives)
        bitmap(life);
    text(form_.lblLevel, statusFont(), windowText, Qt::AlignLeft);
    text(form_.lblMessage, messageFont(), black, Qt::AlignHCenter);
    text(form_.lblGameOver, gameOverFont(), QColor(128, 0, 0), Qt::AlignHCenter);
    QColor flash = colour(form_.shpExplosion.fillColor);
    flash.setAlphaF(float(std::clamp(form_.shpExplosion.fillOpacity, 0.0, 1.0)));
    items.push_back({Item::Flash, box(form_.shpExplosion), form_.shpExplosion.visible,
                     Picture::None, {}, flash, nullptr, {}});
    return items;
}

// The box in widget pixels, with a pixel to spare for what anti-aliasing or a box at a
// fraction of a pixel touches.
QRect PlayField::onScreen(const QRectF &box) const
{
    return QRectF(box.x() * scale_, box.y() * scale_, box.width() * scale_, box.height() * scale_)
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1);
}

void PlayField::updateChanged()
{
    std::vector<Item> now = scene();
    if (now.size() != shown_.size()) {
        update();
    } else {
        for (std::size_t i = 0; i < now.size(); ++i) {
            const Item &before = shown_[i];
            const Item &after = now[i];
            if (after.looksLike(before))
                continue;
            // One box around where it was and where it is: most things move a short way.
            if (before.shown && after.shown)
                update(onScreen(before.box.united(after.box)));
            else
                update(onScreen(before.shown ? before.box : after.box));
        }
    }
    shown_ = std::move(now);
    tellScreenReader();
}

QString PlayField::spokenState() const
{
    const QString score = form_.lblScore.caption;
    const int level = form_.mod.intLevel;
    const int lives = form_.mod.intLives;
    switch (form_.screenState()) {
    case ScreenState::Title:
        //: Read by a screen reader for the play field on the title screen; not shown, read aloud, any length
        return FrmMain::tr("Skerrow 2, title screen: Play Game starts a round");
    case ScreenState::Running:
        //: Read by a screen reader for the play field during a round. %1 level (1 to 10), %2 score, %3 lives left (0 to 3); not shown, read aloud, any length
        return FrmMain::tr("Level %1, score %2, lives %3").arg(level).arg(score).arg(lives);
    case ScreenState::Paused:
        //: Read by a screen reader for the play field while the round is paused. %1 level, %2 score, %3 lives left; not shown, read aloud, any length
        return FrmMain::tr("Paused: level %1, score %2, lives %3").arg(level).arg(score).arg(lives);
    case ScreenState::Over:
        //: Read by a screen reader for the play field when a round has ended, and said as it ends. %1 the score; not shown, read aloud, any length
        return FrmMain::tr("GAME OVER, score %1").arg(score);
    }
    return {};
}

// The name follows every change of what it says; the description tells the changes a
// player must hear of at once, each as it happens, and nothing on an ordinary tick.
void PlayField::tellScreenReader()
{
    const ScreenState screen = form_.screenState();
    const int level = form_.mod.intLevel;
    const int lives = form_.mod.intLives;
    const QString &score = form_.lblScore.caption;
    // What is said is made of these alone: an ordinary tick changes none of them and costs
    // no translated text.
    if (int(screen) == heard_.screen && level == heard_.level && lives == heard_.lives && score == heard_.score)
        return;
    QString change;
    if (int(screen) != heard_.screen) {
        switch (screen) {
        case ScreenState::Title:
            break;
        case ScreenState::Running:
            change = heard_.screen == int(ScreenState::Paused)
                         //: Said by a screen reader when a paused round goes on; not shown, read aloud, any length
                         ? FrmMain::tr("Going on")
                         //: Said by a screen reader when a round starts. %1 the level; not shown, read aloud, any length
                         : FrmMain::tr("New round at level %1").arg(level);
            break;
        case ScreenState::Paused:
            // The Paused button's own word.
            change = FrmMain::tr("Paused");
            break;
        case ScreenState::Over:
            change = spokenState();
            break;
        }
    } else if (screen == ScreenState::Running || screen == ScreenState::Paused) {
        if (lives < heard_.lives)
            //: Said by a screen reader when a pig was missed. %1 lives left (0 to 2); not shown, read aloud, any length
            change = FrmMain::tr("Life lost, lives %1").arg(lives);
        else if (level > heard_.level)
            //: Said by a screen reader when a new level is reached. %1 the level (2 to 10); not shown, read aloud, any length
            change = FrmMain::tr("Level %1 reached").arg(level);
    }
    heard_.screen = int(screen);
    heard_.level = level;
    heard_.lives = lives;
    heard_.score = score;
    if (const QString name = spokenState(); name != heard_.name) {
        heard_.name = name;
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    if (!change.isEmpty()) {
        heard_.change = change;
        QAccessibleEvent told(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&told);
    }
}

void PlayField::repaintAll()
{
    shown_ = scene();
    repaint();
}

QStringList PlayField::textsCut() const
{
    const QRectF field(0, 0, FrmMain::kScaleWidth, FrmMain::kScaleHeight);
    QStringList cut;
    for (const Item &item : scene()) {
        if (!item.shown || (item.kind != Item::Text && item.kind != Item::TitleText))
            continue;
        const qreal width = QFontMetricsF(*item.font).horizontalAdvance(item.caption);
        if (width > item.box.width() || !field.contains(item.box.adjusted(0, 0, -1, 0)))
            cut << item.caption;
    }
    return cut;
}

QRectF PlayField::webLinkBox() const
{
    return fittedBox(form_.lblWeb, webFont());
}

// Captions are always plain text: "&" is a character, never an access key or markup.
void PlayField::draw(QPainter &painter, const Item &item) const
{
    switch (item.kind) {
    case Item::Bitmap:
        painter.drawPixmap(item.box, PicturePixmap(pictureName(item.picture)), QRectF());
        break;
    case Item::TitleText:
        painter.fillRect(item.box, colour(FrmMain::kCyan));
        [[fallthrough]];
    case Item::Text:
        painter.setFont(*item.font);
        painter.setPen(item.ink);
        painter.drawText(item.box, int(item.alignment | Qt::AlignTop | Qt::TextSingleLine), item.caption);
        break;
    case Item::Panel:
        painter.setPen(palette().color(QPalette::Light));
        painter.setBrush(item.ink);
        painter.drawRect(item.box.adjusted(0, 0, -1, -1));
        break;
    case Item::Flash:
        painter.fillRect(item.box, item.ink);
        break;
    }
}

void PlayField::paintEvent(QPaintEvent *event)
{
    if (!picturesLoaded_) {
        picturesLoaded_ = true;
        // Every picture decoded while the title shows, once the first frame is out, rather
        // than in the tick in which a pig of a new kind first falls.
        QTimer::singleShot(0, this, [] {
            for (int picture = int(Picture::None) + 1; picture < int(Picture::FirstPig); ++picture)
                PicturePixmap(pictureName(Picture(picture)));
            for (int kind = 0; kind < kPigKindCount; ++kind)
                PicturePixmap(pictureName(pigPicture(kind)));
        });
    }

    QPainter painter(this);
    painter.scale(scale_, scale_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(QRectF(0, 0, FrmMain::kScaleWidth, FrmMain::kScaleHeight), colour(FrmMain::kCyan));

    // Whatever lies wholly outside the part being repainted would be clipped away anyway;
    // skipping it saves laying out its text.
    const QRegion &dirty = event->region();
    for (const Item &item : scene()) {
        if (item.shown && dirty.intersects(onScreen(item.box)))
            draw(painter, item);
    }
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
