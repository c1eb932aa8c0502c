// Preloaded into the game (LD_PRELOAD) by the desktop fault tests: every modal dialog and
// message box the game opens is noted, with its exact text, in the file named by
// SKERROW_MESSAGE_LOG, one line each, before it shows. The game calls QDialog::exec
// through the dynamic linker, so this definition comes first and hands on to Qt's own.
#include <QDialog>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

namespace {

void note(const QString &line)
{
    const char *path = std::getenv("SKERROW_MESSAGE_LOG");
    if (!path)
        return;
    if (FILE *log = std::fopen(path, "a")) {
        QString flat = line;
        flat.replace(u'\n', QLatin1String("\\n"));
        std::fprintf(log, "%s\n", flat.toUtf8().constData());
        std::fclose(log);
    }
}

// The spy is for the game alone, not for what the game starts (xdg-open and its helpers).
__attribute__((constructor)) void forgetPreload()
{
    unsetenv("LD_PRELOAD");
}

} // namespace

int QDialog::exec()
{
    if (auto *box = qobject_cast<QMessageBox *>(this))
        note(QStringLiteral("message: ") + box->text());
    else
        note(QStringLiteral("dialog: ") + windowTitle());
    using Exec = int (*)(QDialog *);
    static const auto real = reinterpret_cast<Exec>(dlsym(RTLD_NEXT, "_ZN7QDialog4execEv"));
    return real(this);
}
