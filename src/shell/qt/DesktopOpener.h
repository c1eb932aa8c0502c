#pragma once

#include "platform/Platform.h"

namespace skerrow {

// Opens files and web addresses with the desktop's default handler (xdg-open on Linux).
class DesktopOpener : public DocumentOpener {
public:
    // language: "de", "pt_BR", ... for the player's language, empty for English.
    explicit DesktopOpener(QString language = {}) : language_(std::move(language)) {}

    bool open(const QString &target) override;

    // Help.de.htm for Help.htm where the player reads German and the folder has one; the
    // file itself otherwise.
    static QString inLanguage(const QString &path, const QString &language);

private:
    QString language_;
};

} // namespace skerrow
