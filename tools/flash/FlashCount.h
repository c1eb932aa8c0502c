#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace skerrow {

// Counts the flashes in a run of frames shown at a steady pace, by the definitions of WCAG
// 2.3.1 ("three flashes or below threshold"):
//  - a general transition is a change in relative luminance (sRGB, WCAG's formula) of 0.10 or
//    more, the darker state below 0.80; a general flash is a pair of opposing transitions;
//  - a red transition is a change of 20 or more in max(0, R - G - B) x 320 (linear R, G, B from
//    0 to 1) to or from a saturated red, R / (R + G + B) >= 0.8; a red flash is a pair of them.
// Each pixel is followed on its own; a slow change counts once it has come 0.10 (or 20) from
// where it last turned, so a fade counts as one transition however many frames it spans.
// Over every one-second window of the run a figure is the number of flashes that at least a
// quarter of the frame shows, and the share is the part of the frame with a flash at all.
class FlashCounter {
public:
    static constexpr double kLuminanceStep = 0.10;
    static constexpr double kDarkerBelow = 0.80;
    static constexpr double kRedStep = 20;
    static constexpr double kSaturatedRed = 0.8;
    static constexpr double kAreaThreshold = 0.25;
    static constexpr int kMaxFrames = 128;

    explicit FlashCounter(int frameMilliseconds) : frameMs_(frameMilliseconds) {}

    // The next frame, the same size as the first; frames past kMaxFrames are ignored.
    void add(const QImage &frame);
    int frames() const { return frames_; }

    struct Figures {
        double flashes = 0;  // pairs of transitions at least a quarter of the frame shows
        double share = 0;    // of the frame, with at least one flash in that window
        int windowStartMs = 0;  // the worst window, from the first frame on
        double mostAnywhere = 0;  // the most flashes of any one pixel in any window
    };
    struct Result {
        Figures general;
        Figures red;
    };
    Result result() const;

private:
    // A pixel's zigzag: the extremes since the last turn, the direction, and whether the
    // transition under way has been counted.
    struct Track {
        float from = 0;  // where the transition under way started (before any: the low)
        float to = 0;    // how far it has come (before any: the high)
        std::int8_t direction = 0;
        bool counted = false;
        bool fromSaturated = false;
        bool toSaturated = false;
    };
    struct Pixel {
        Track luminance;
        Track red;
        std::uint64_t general[2] = {0, 0};  // frames at which a transition counted
        std::uint64_t redMarks[2] = {0, 0};
    };

    template <typename Qualifies>
    static bool follow(Track &track, float value, bool saturated, double step, Qualifies qualifies);
    Figures figures(bool red) const;

    int frameMs_;
    int frames_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace skerrow
