// The menu bar of the real main window, printed as JSON for the translation tests: each
// menu and item as the code builds it (the game's tables, the replay player's items), with
// the context and source text each was translated from, and the keys of the Options menu's
// stored settings. A translator that answers every lookup with a marker stands in for a
// language, so the texts come out as what they were made from, whoever built them.
//
// Usage: menu_texts   (no display needed: it runs on the offscreen platform)
#include "app/DesktopGame.h"
#include "game/Options.h"
#include "settings/MemorySettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstdio>

namespace skerrow {
namespace {

constexpr QChar kStart = u'\x01';
constexpr QChar kEnd = u'\x02';

// Marks every text it is asked for with the number of the lookup, then gives the source:
// an .arg() after the lookup still fills the source's %1.
class MarkingTranslator : public QTranslator {
public:
    struct Lookup {
        QString context, source, disambiguation;
    };
    QList<Lookup> lookups;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *disambiguation,
                      int) const override
    {
        auto *self = const_cast<MarkingTranslator *>(this);
        self->lookups.append({QString::fromUtf8(context), QString::fromUtf8(source),
                              QString::fromUtf8(disambiguation)});
        return kStart + QString::number(lookups.size() - 1) + kEnd + QString::fromUtf8(source);
    }
};

class NoSound : public SoundOutput {
public:
    void play(const QString &, float) override {}
};

QJsonObject describe(const MarkingTranslator &marks, const QString &text)
{
    QJsonObject item;
    if (text.startsWith(kStart) && text.indexOf(kEnd) > 0) {
        const qsizetype end = text.indexOf(kEnd);
        const MarkingTranslator::Lookup &lookup = marks.lookups.at(text.mid(1, end - 1).toInt());
        item[QStringLiteral("context")] = lookup.context;
        item[QStringLiteral("source")] = lookup.source;
        if (!lookup.disambiguation.isEmpty())
            item[QStringLiteral("disambiguation")] = lookup.disambiguation;
        item[QStringLiteral("shown")] = text.mid(end + 1);
    } else {
        item[QStringLiteral("shown")] = text;  // not translated: the starting levels' digits
    }
    return item;
}

QJsonArray itemsOf(const MarkingTranslator &marks, const QList<QAction *> &actions)
{
    QJsonArray items;
    for (QAction *action : actions) {
        if (action->isSeparator())
            continue;
        QJsonObject item = describe(marks, action->text());
        if (QMenu *menu = action->menu())
            item[QStringLiteral("items")] = itemsOf(marks, menu->actions());
        items.append(item);
    }
    return items;
}

} // namespace
} // namespace skerrow

int main(int argc, char *argv[])
{
    using namespace skerrow;
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    // English, so that no translation of the player's comes before the marking one.
    qputenv("LANGUAGE", "");
    qputenv("LC_ALL", "C");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MarkingTranslator marks;
    QCoreApplication::installTranslator(&marks);

    MemorySettingsStore store;
    NoSound sound;
    DesktopGame game(1, DesktopGame::Replacements{&store, &sound});

    QJsonArray options;
    for (const Option &option : kOptions)
        options.append(QString::fromUtf8(option.key));
    const QJsonObject out{{QStringLiteral("menus"), itemsOf(marks, game.window().menuBar()->actions())},
                          {QStringLiteral("options"), options}};
    std::fputs(QJsonDocument(out).toJson().constData(), stdout);
    return 0;
}
