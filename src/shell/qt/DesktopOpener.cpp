#include "shell/qt/DesktopOpener.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace skerrow {

namespace {

// xdg-open that finds no program for a page gives up within a fraction of a second. One
// that fails much later has run a program the player saw (on a desktop it does not know,
// xdg-open waits for the browser it started): that is not ours to report.
constexpr qint64 kLookupMilliseconds = 10'000;

} // namespace

DesktopOpener::~DesktopOpener()
{
    // A handler still running is the player's browser or on its way to it: it outlives the
    // game rather than being killed with it. Its QProcess is let go on purpose.
    for (QProcess *handler : handlers_.findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        handler->disconnect();
        handler->setParent(nullptr);
    }
}

bool DesktopOpener::open(const QString &target)
{
    const bool isAddress = target.startsWith(QLatin1String("https://"))
                           || target.startsWith(QLatin1String("http://"));
    QUrl url;
    if (isAddress) {
        url = QUrl(target, QUrl::StrictMode);
    } else {
        // The player should hear about a missing help page from us, not from a browser.
        if (!QFileInfo(target).isFile())
            return false;
        url = QUrl::fromLocalFile(inLanguage(target, language_));
    }
    if (!url.isValid())
        return false;

    // Not QDesktopServices: it starts xdg-open detached and counts that as success, so a
    // desktop with no browser showed nothing at all. xdg-open's exit status says whether
    // it found a program; it is awaited from the event loop, so the game never stalls.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty())
        return false;
    auto *handler = new QProcess(&handlers_);
    handler->setProgram(xdgOpen);
    // One argument, no shell: the address cannot become an option or a command.
    handler->setArguments({QString::fromUtf8(url.toEncoded())});
    handler->setStandardInputFile(QProcess::nullDevice());
    handler->setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer running;
    running.start();
    QObject::connect(handler, &QProcess::finished, &handlers_,
                     [this, handler, running](int code, QProcess::ExitStatus status) {
                         handler->deleteLater();
                         const bool failed = status != QProcess::NormalExit || code != 0;
                         if (failed && running.elapsed() < kLookupMilliseconds && notOpened_)
                             // From the event loop, not from inside QProcess's signal.
                             QMetaObject::invokeMethod(&handlers_, notOpened_, Qt::QueuedConnection);
                     });
    handler->start();
    if (!handler->waitForStarted()) {
        delete handler;
        return false;
    }
    return true;
}

QString DesktopOpener::inLanguage(const QString &path, const QString &language)
{
    if (language.isEmpty())
        return path;
    const QFileInfo file(path);
    const QString translated = file.dir().filePath(file.completeBaseName() + u'.' + language
                                                   + u'.' + file.suffix());
    return QFileInfo(translated).isFile() ? translated : path;
}

} // namespace skerrow
