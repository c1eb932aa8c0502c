#include "FlashCount.h"

#include <gtest/gtest.h>

#include <vector>

namespace skerrow {
namespace {

QImage filled(QRgb colour)
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

FlashCounter::Result count(const std::vector<QImage> &frames)
{
    FlashCounter counter(20);
    for (const QImage &frame : frames)
        counter.add(frame);
    return counter.result();
}

std::vector<QImage> alternating(QRgb a, QRgb b, int frames)
{
    std::vector<QImage> run;
    for (int i = 0; i < frames; ++i)
        run.push_back(filled(i % 2 ? b : a));
    return run;
}

// The rules that decide the figures, each on a whole frame of one colour at 50 frames a
// second over two seconds.
TEST(FlashCounter, CountsByTheGuidelinesDefinitions)
{
    struct Case {
        const char *what;
        std::vector<QImage> frames;
        double general;
        double red;
    };
    const QRgb red = qRgb(255, 0, 0), yellow = qRgb(255, 255, 0), white = qRgb(255, 255, 255);
    std::vector<QImage> redEveryFifth;  // a change every 100 ms: 10 transitions a second
    for (int i = 0; i < 101; ++i)
        redEveryFifth.push_back(filled((i / 5) % 2 ? red : yellow));
    std::vector<QImage> fade;  // black to white and back, slowly: one pair in two seconds
    for (int i = 0; i <= 100; ++i) {
        const int v = 255 - std::abs(i - 50) * 255 / 50;
        fade.push_back(filled(qRgb(v, v, v)));
    }
    std::vector<QImage> darkRed;  // (R - G - B) x 320 changes by less than 20
    for (int i = 0; i < 101; ++i)
        darkRed.push_back(filled(i % 2 ? qRgb(20, 0, 0) : qRgb(0, 0, 0)));
    const std::vector<Case> cases{
        {"red and yellow every 100 ms", redEveryFifth, 5, 5},
        {"a slow fade there and back", fade, 1, 0},
        // Light changes above 0.80 are no transitions; nor is a change under 10 %.
        {"white and light grey", alternating(white, qRgb(235, 235, 235), 101), 0, 0},
        {"two greys 5 % apart", alternating(qRgb(100, 100, 100), qRgb(115, 115, 115), 101), 0, 0},
        {"a dim red", darkRed, 0, 0},
        // Red and blue: a red flash, and a general one (0.21 against 0.07).
        {"red and blue every frame", alternating(red, qRgb(0, 0, 255), 101), 25, 25},
    };
    for (const Case &c : cases) {
        const FlashCounter::Result result = count(c.frames);
        EXPECT_EQ(result.general.flashes, c.general) << c.what;
        EXPECT_EQ(result.red.flashes, c.red) << c.what;
    }
}

// A flash over a small part of the frame is reported with its share, and does not count
// until a quarter of the frame flashes.
TEST(FlashCounter, CountsWhatAQuarterOfTheFrameShows)
{
    for (const int columns : {1, 2, 3}) {  // of 8: 12.5 %, 25 %, 37.5 %
        std::vector<QImage> frames;
        for (int i = 0; i < 51; ++i) {
            QImage frame = filled(qRgb(0, 0, 0));
            if (i % 5 == 0)
                for (int x = 0; x < columns; ++x)
                    for (int y = 0; y < frame.height(); ++y)
                        frame.setPixel(x, y, qRgb(255, 255, 255));
            frames.push_back(frame);
        }
        const FlashCounter::Result result = count(frames);
        EXPECT_EQ(result.general.flashes, columns >= 2 ? 10 : 0) << columns;
        EXPECT_DOUBLE_EQ(result.general.share, columns / 8.0) << columns;
        EXPECT_EQ(result.general.mostAnywhere, 10) << columns;
    }
}

} // namespace
} // namespace skerrow
