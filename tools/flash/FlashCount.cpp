/*
 * Counts flashes across a sequence of frames. Each add() converts a frame to linear light and, for
 * every pixel, follows two tracks, luminance and redness, through follow(), which marks a frame
 * bit when a qualifying transition completes. The first frame fixes the size and only seeds the
 * tracks. figures() then slides a window of about one second over those marks and reports the
 * worst flash count reached over the kAreaThreshold share of the picture. result() gives the
 * general figures and then the red ones.
 */
#include "FlashCount.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace skerrow {

namespace {

// sRGB to linear light, as WCAG's relative luminance takes it.
const std::array<float, 256> &linear()
{
    // The table is built once, on the first call, and shared by every frame after that.
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            // For example, 0 maps to 0.0 and 255 maps to 1.0. Values at or below 0.03928 of full
            // scale use the straight-line part of the curve.
            t[std::size_t(i)] = float(c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return t;
    }();
    return table;
}

void mark(std::uint64_t (&marks)[2], int frame)
{
    // Frame 70 sets bit 6 of marks[1]. Frames at 128 or above would fall outside the two words.
    marks[frame / 64] |= std::uint64_t(1) << (frame % 64);
}

} // namespace

template <typename Qualifies>
bool FlashCounter::follow(Track &track, float value, bool saturated, double step, Qualifies qualifies)
{
    // Returns true only when this value completes a transition that qualifies and has not yet been
    // counted, so each transition is reported at most once.
    if (track.direction == 0) {
        // No transition yet: the lowest and the highest seen so far.
        if (value < track.from) {
            track.from = value;
            track.fromSaturated = saturated;
        }
        if (value > track.to) {
            track.to = value;
            track.toSaturated = saturated;
        }
        // With step 0.1 and lowest 0.2, a value of 0.35 becomes the highest. Since 0.35 - 0.2 >=
        // 0.1, the first transition is rising.
        if (value == track.to && value - track.from >= step) {
            track.direction = 1;
        } else if (value == track.from && track.to - value >= step) {
            track.direction = -1;
            // After the swap, from is the high start of a falling transition and to is its current
            // low end.
            std::swap(track.from, track.to);
            std::swap(track.fromSaturated, track.toSaturated);
        } else {
            return false;
        }
        track.counted = qualifies(track);
        return track.counted;
    }
    const bool rising = track.direction > 0;
    if (rising ? value > track.to : value < track.to) {
        // Further the same way: one transition, which may qualify only now.
        track.to = value;
        track.toSaturated = saturated;
        // Extending a transition that was already counted adds nothing, so one long swing counts
        // as one change.
        if (track.counted || !qualifies(track))
            return false;
        track.counted = true;
        return true;
    }
    // A turn back smaller than the step is ignored, and the track keeps its extreme.
    if (std::abs(value - track.to) < step)
        return false;
    // Turned back far enough: the opposing transition.
    track.from = track.to;
    track.fromSaturated = track.toSaturated;
    track.to = value;
    track.toSaturated = saturated;
    track.direction = std::int8_t(-track.direction);
    track.counted = qualifies(track);
    return track.counted;
}

void FlashCounter::add(const QImage &image)
{
    // Frames past kMaxFrames, and frames whose size differs from the first, are dropped without
    // counting.
    if (frames_ >= kMaxFrames)
        return;
    const QImage frame = image.convertToFormat(QImage::Format_RGB32);
    if (frames_ == 0) {
        width_ = frame.width();
        height_ = frame.height();
        pixels_.assign(std::size_t(width_) * std::size_t(height_), Pixel{});
    } else if (frame.size() != QSize(width_, height_)) {
        return;
    }
    const auto &lin = linear();
    const auto darkEnough = [](const Track &t) { return std::min(t.from, t.to) < kDarkerBelow; };
    const auto aboutRed = [](const Track &t) { return t.fromSaturated || t.toSaturated; };
    for (int y = 0; y < height_; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        Pixel *pixel = &pixels_[std::size_t(y) * std::size_t(width_)];
        for (int x = 0; x < width_; ++x, ++pixel) {
            const float r = lin[std::size_t(qRed(line[x]))];
            const float g = lin[std::size_t(qGreen(line[x]))];
            const float b = lin[std::size_t(qBlue(line[x]))];
            const float luminance = 0.2126f * r + 0.7152f * g + 0.0722f * b;
            // Redness is red light beyond green plus blue, scaled by 320. It is zero whenever r <=
            // g + b.
            const float redness = std::max(0.0f, r - g - b) * 320.0f;
            const float sum = r + g + b;
            // Saturation is red's share of the linear sum. A black pixel has a sum of 0 and is
            // never saturated.
            const bool saturated = sum > 0 && r / sum >= float(kSaturatedRed);
            if (frames_ == 0) {
                pixel->luminance = {luminance, luminance, 0, false, false, false};
                pixel->red = {redness, redness, 0, false, saturated, saturated};
                continue;
            }
            // Luminance changes count only when their darker end is below kDarkerBelow, and red
            // changes only when either end is saturated.
            if (follow(pixel->luminance, luminance, false, kLuminanceStep, darkEnough))
                mark(pixel->general, frames_);
            if (follow(pixel->red, redness, saturated, kRedStep, aboutRed))
                mark(pixel->redMarks, frames_);
        }
    }
    ++frames_;
}

FlashCounter::Figures FlashCounter::figures(bool red) const
{
    Figures worst;
    if (frames_ < 2 || pixels_.empty())
        return worst;
    // At 40 ms a frame this is 25 frames. A frame time over 1000 ms still gives a window of 1.
    const int windowFrames = std::max(1, 1000 / frameMs_);
    const auto total = double(pixels_.size());
    const auto quarter = std::size_t(std::ceil(kAreaThreshold * total));
    // Changes counted at frames first + 1 to first + windowFrames fall within one second
    // from frame `first` on.
    const int lastStart = std::max(0, frames_ - 1 - windowFrames);
    for (int first = 0; first <= lastStart; ++first) {
        std::uint64_t window[2] = {0, 0};
        for (int f = first + 1; f <= std::min(frames_ - 1, first + windowFrames); ++f)
            mark(window, f);
        std::array<std::size_t, kMaxFrames + 1> atLeast{};
        for (const Pixel &pixel : pixels_) {
            const std::uint64_t *marks = red ? pixel.redMarks : pixel.general;
            // The number of this pixel's marked frames inside the window indexes the tally.
            ++atLeast[std::size_t(std::popcount(marks[0] & window[0]) + std::popcount(marks[1] & window[1]))];
        }
        // From "exactly n" to "n or more".
        for (int n = kMaxFrames - 1; n >= 0; --n)
            atLeast[std::size_t(n)] += atLeast[std::size_t(n + 1)];
        int overQuarter = 0;
        int most = 0;
        for (int n = 1; n <= kMaxFrames; ++n) {
            // overQuarter is the highest count reached by enough pixels, and most is the highest
            // count reached by any pixel.
            if (atLeast[std::size_t(n)] >= quarter)
                overQuarter = n;
            if (atLeast[std::size_t(n)] > 0)
                most = n;
        }
        // Two transitions make one flash, so 7 transitions give 3.5.
        const double flashes = overQuarter / 2.0;
        // The share is the fraction of pixels with at least one full flash in this window.
        const double share = double(atLeast[2]) / total;
        worst.mostAnywhere = std::max(worst.mostAnywhere, most / 2.0);
        // The worst window has the most flashes, with ties going to the larger share. On a full
        // tie the earlier window stays.
        if (flashes > worst.flashes || (flashes == worst.flashes && share > worst.share)) {
            worst.flashes = flashes;
            worst.share = share;
            worst.windowStartMs = first * frameMs_;
        }
    }
    return worst;
}

FlashCounter::Result FlashCounter::result() const
{
    return {figures(false), figures(true)};
}

} // namespace skerrow
