#pragma once

#include "platform/Platform.h"

#include <QObject>

#include <functional>

namespace skerrow {

// Opens files and web addresses with the desktop's default handler, through xdg-open.
class DesktopOpener : public DocumentOpener {
public:
    // language: "de", "pt_BR", ... for the player's language, empty for English.
    explicit DesktopOpener(QString language = {}) : language_(std::move(language)) {}
    ~DesktopOpener() override;
    DesktopOpener(const DesktopOpener &) = delete;
    DesktopOpener &operator=(const DesktopOpener &) = delete;

    // False when the target is missing or there is no xdg-open. True once xdg-open runs:
    // whether it found a program for the target is known only later, from the event loop,
    // and a handler that found none calls report.
    bool open(const QString &target) override;
    void onNotOpened(std::function<void()> report) { notOpened_ = std::move(report); }

    // Help.de.htm for Help.htm where the player reads German and the folder has one; the
    // file itself otherwise.
    static QString inLanguage(const QString &path, const QString &language);

private:
    QString language_;
    std::function<void()> notOpened_;
    QObject handlers_;  // the xdg-open processes still running
};

} // namespace skerrow
