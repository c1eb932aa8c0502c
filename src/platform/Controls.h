#pragma once

#include "platform/Pictures.h"

#include <QString>

#include <functional>
#include <vector>

namespace skerrow {

// The game keeps much of its state in its controls (visibility is "in play", tags hold
// kinds and counters), so the controls are plain data owned by the game logic. The
// front end draws them; the headless runner prints them.
struct Control {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool visible = true;
    QString tag;
};

// Sets a control's box and visibility, as the window's design gives them.
inline void Place(Control &control, float left, float top, float width, float height,
                  bool visible = true)
{
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
    control.visible = visible;
}

struct Label : Control {
    QString caption;
};

struct Image : Control {
    Picture picture = Picture::None;

    // An image takes the size of a picture assigned to it; clearing keeps the old size.
    void setPicture(Picture newPicture)
    {
        picture = newPicture;
        if (newPicture != Picture::None) {
            width = float(pictureSize(newPicture).width());
            height = float(pictureSize(newPicture).height());
        }
    }
};

// Colours are 0xRRGGBB.
struct Shape : Control {
    unsigned fillColor = 0;
    // 1 solid; below it, what lies behind shows through.
    double fillOpacity = 1;
};

struct Button : Control {
    QString caption;
    bool enabled = true;
};

struct TextBox : Control {
    QString text;
    int maxLength = 0;  // 0: no limit
};

struct MenuItem {
    QString caption;
    bool checkable = false;  // shows a check mark when checked
    bool checked = false;
    bool enabled = true;
    QString tag;
    QString shortcut;  // a key name such as "F2", empty for none
    // The shortcut only names a key that the game's own key handling takes (the player
    // chooses it): the menu shows it but does not act on it.
    bool shortcutShownOnly = false;
};

// A group of like controls addressed by an index between a lower and an upper bound.
template <typename T>
class ControlArray {
public:
    ControlArray(int lowerBound, int upperBound)
        : lowerBound_(lowerBound), items_(std::size_t(upperBound - lowerBound + 1))
    {
    }

    int lBound() const { return lowerBound_; }
    int uBound() const { return lowerBound_ + int(items_.size()) - 1; }

    T &operator()(int index) { return items_.at(std::size_t(index - lowerBound_)); }
    const T &operator()(int index) const { return items_.at(std::size_t(index - lowerBound_)); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    int lowerBound_;
    std::vector<T> items_;
};

// The game timer as the logic sees it. The platform subscribes to changes so that an
// interval set in the middle of a round takes effect at once.
class Timer {
public:
    bool enabled() const { return enabled_; }
    int interval() const { return interval_; }

    void setEnabled(bool enabled)
    {
        if (enabled_ == enabled)
            return;
        enabled_ = enabled;
        notify();
    }

    void setInterval(int milliseconds)
    {
        if (interval_ == milliseconds)
            return;
        interval_ = milliseconds;
        notify();
    }

    void setListener(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    void notify()
    {
        if (listener_)
            listener_();
    }

    bool enabled_ = false;
    int interval_ = 0;
    std::function<void()> listener_;
};

} // namespace skerrow
