#pragma once

#include <QString>

namespace skerrow {

// A dialog of the game: loaded when it opens, unloaded when it closes, holding nothing
// between openings.
class Form {
public:
    virtual ~Form() = default;

    virtual QString name() const = 0;
    virtual void load() = 0;
    // Runs before the form closes by any way; setting cancel keeps it open.
    virtual void queryUnload(bool &cancel) { (void)cancel; }

    bool isLoaded() const { return loaded_; }

    void markLoaded() { loaded_ = true; }

    // Closing by code or by the title-bar box: returns false when the form stays open.
    bool unload()
    {
        if (!loaded_)
            return true;
        bool cancel = false;
        queryUnload(cancel);
        if (cancel)
            return false;
        loaded_ = false;
        return true;
    }

private:
    bool loaded_ = false;
};

} // namespace skerrow
