#include "app/ReplayRecorder.h"

#include "common/ProjectInfo.h"
#include "game/Options.h"
#include "game/Program.h"
#include "game/Rules.h"
#include "platform/qt/QtPlatform.h"
#include "replay/ReplayReader.h"
#include "scores/FrmHallFame.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace skerrow {

namespace {

const QString kHallOfFamePrefix = QStringLiteral("hall-of-fame-");
// Beside the table: the round of each row. The game itself never reads it.
const QString kReplaysSection = QStringLiteral("Replays");

QString number(double value)
{
    // The shortest text that reads back as the same double: the runner must draw exactly
    // the numbers the window drew.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

bool startsRound(const QString &line)
{
    return line == QLatin1String("click cmdPlay") || line == QLatin1String("menu mnuNewGame");
}

// Every key of the store as the game reads it, as script lines; "store-fails on" for a
// store the game cannot read.
QByteArray storeLines(SettingsStore &store)
{
    const std::vector<std::pair<QString, QString>> keys = store.keys();
    QByteArray lines;
    QString probe;
    // Any read tells whether the store works at all: the first option's, which the game
    // reads at every start.
    if (!store.get(QStringLiteral("Options"), QLatin1String(kOptions.front().key), probe))
        return QByteArrayLiteral("store-fails on\n");
    for (const auto &[section, key] : keys) {
        if (section == kReplaysSection)
            continue;
        QString value;
        if (!store.get(section, key, value))
            continue;
        lines += QStringLiteral("setting %1 %2 %3\n")
                     .arg(QuoteScriptText(section), QuoteScriptText(key), QuoteScriptText(value))
                     .toUtf8();
    }
    return lines;
}

// Written whole or not at all: a crash or a full disk leaves the old file in place.
bool writeFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        std::fprintf(stderr, "skerrow: the replay %s could not be written: %s\n",
                     qPrintable(QDir::toNativeSeparators(path)), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace

ReplayRecorder::ReplayRecorder(QtPlatform &desktop, SettingsStore &store, QString folder)
    : desktop_(desktop), store_(store), folder_(std::move(folder))
{
}

void ReplayRecorder::attach(Program &program)
{
    program_ = &program;
}

void ReplayRecorder::programStarted()
{
    table_ = table();
    tableKnown_ = true;
    loadRowIds();
}

QString ReplayRecorder::lastRoundPath() const
{
    return QDir(folder_).filePath(QStringLiteral("last-round.sim"));
}

QString ReplayRecorder::headerValue(const QString &path, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString prefix = QStringLiteral("# ") + key + QStringLiteral(": ");
    for (int i = 0; i < 16 && !file.atEnd(); ++i) {
        const QString line = QString::fromUtf8(file.readLine(4096)).trimmed();
        if (!line.startsWith(prefix))
            continue;
        const QString value = line.mid(prefix.size());
        if (value.startsWith(u'"') && value.endsWith(u'"') && value.size() >= 2) {
            QString text;
            for (qsizetype c = 1; c + 1 < value.size(); ++c) {
                if (value[c] == u'\\' && c + 2 < value.size())
                    ++c;
                text += value[c];
            }
            return text;
        }
        return value;
    }
    return {};
}

// ---- the events

void ReplayRecorder::eventBegins(const QString &scriptLine)
{
    const bool own = gameChangesState_
                     && (scriptLine == QLatin1String("minimize") || scriptLine == QLatin1String("restore"));
    if (events_.empty()) {
        topLine_ = scriptLine;
        roundRanAtTop_ = program_->frmMain.isRoundInProgress();
        if (startsRound(scriptLine) && !roundRanAtTop_) {
            if (recording_)
                finishRecording();
            startRecording(scriptLine);
            events_.push_back(true);
            return;
        }
    }
    events_.push_back(!own);
    if (own || !recording_)
        return;
    if (scriptLine == QLatin1String("minimize") || scriptLine == QLatin1String("restore"))
        simMinimized_ = scriptLine == QLatin1String("minimize");
    beginLine(scriptLine);
}

void ReplayRecorder::eventEnds()
{
    if (!events_.empty())
        events_.pop_back();
    if (recording_)
        noteRoundOver();
    if (!events_.empty())
        return;
    if (recording_ && !program_->frmMain.isRoundInProgress())
        finishRecording();
    const Table now = table();
    if (!tableKnown_) {
        table_ = now;
        tableKnown_ = true;
    } else if (now != table_) {
        takeRowIds(now, 0, QString());
        table_ = now;
        keepOnlyTableRounds();
    }
    if (!watchNext_.isEmpty() && watch) {
        const QString path = std::exchange(watchNext_, QString());
        QTimer::singleShot(0, [this, path] { watch(path); });
    }
    if (afterTopLevelEvent)
        afterTopLevelEvent();
}

// The row a round took, seen while its name can still be typed.
void ReplayRecorder::noteRoundOver()
{
    if (roundOverSeen_ || program_->frmMain.isRoundInProgress())
        return;
    roundOverSeen_ = true;
    const int row = program_->mod.intNewEntry;
    entryRow_ = row >= 1 && row <= kHighScoreRows ? row : 0;
}

// ---- the script

void ReplayRecorder::startRecording(const QString &firstLine)
{
    recording_ = true;
    unusable_ = false;
    startedAt_ = QDateTime::currentDateTime();
    roundOverSeen_ = false;
    entryRow_ = 0;
    simModals_ = 0;
    simMinimized_ = false;
    simFocusOther_ = false;
    simClock_ = desktop_.secondsSinceMidnight();
    roundId_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    ticket_.clear();
    onlineName_.clear();
    prelude_ = storeLines(store_);
    prelude_ += QStringLiteral("clock %1\nstart\n").arg(number(simClock_)).toUtf8();
    body_.clear();
    pendingLine_.clear();
    beginLine(firstLine);
}

void ReplayRecorder::append(const QString &line)
{
    if (unusable_)
        return;
    body_ += line.toUtf8();
    body_ += '\n';
    if (body_.size() > kMaxRecordingBytes) {
        unusable_ = true;
        body_.clear();
    }
}

void ReplayRecorder::beginLine(const QString &line)
{
    if (line == QLatin1String("tick") && pendingLine_ == line) {
        ++pendingTicks_;
        return;
    }
    // Only the last text typed into the name box counts.
    if (line.startsWith(QLatin1String("type ")) && pendingLine_.startsWith(QLatin1String("type "))) {
        pendingLine_ = line;
        return;
    }
    // A name that no script line can hold makes the round one that cannot be replayed.
    if (line.contains(u'\n') || line.contains(u'\r'))
        unusable_ = true;
    flushPending();
    pendingLine_ = line;
    pendingTicks_ = 1;
}

void ReplayRecorder::flushPending()
{
    if (pendingLine_.isEmpty())
        return;
    append(pendingTicks_ > 1 ? QStringLiteral("tick %1").arg(pendingTicks_) : pendingLine_);
    pendingLine_.clear();
}

// A line the runner must read before the event under way: the ticks before it in the same
// line of ticks are written first.
void ReplayRecorder::insertBeforeCurrent(const QString &line)
{
    if (pendingLine_ == QLatin1String("tick") && pendingTicks_ > 1) {
        append(pendingTicks_ > 2 ? QStringLiteral("tick %1").arg(pendingTicks_ - 1)
                                 : QStringLiteral("tick"));
        pendingTicks_ = 1;
    }
    append(line);
}

void ReplayRecorder::finishRecording()
{
    recording_ = false;
    noteRoundOver();
    flushPending();
    const ModSkerrow &mod = program_->mod;
    // The row this round took, if it took one and still holds it.
    const int row = entryRow_ && mod.lngHighScore[entryRow_] == mod.lngScore ? entryRow_ : 0;
    const QString kept = unusable_ ? QString() : keep();
    body_.clear();
    prelude_.clear();
    if (row) {
        // The table has its new row: this round (or none, if it could not be kept) is its round.
        const Table now = table();
        takeRowIds(now, row, kept.isEmpty() ? QString() : roundId_);
        table_ = now;
        tableKnown_ = true;
        keepOnlyTableRounds();
    }
}

// Writes the round's replay; gives the path of the Hall of Fame's copy, or empty.
QString ReplayRecorder::keep()
{
    const ModSkerrow &mod = program_->mod;
    const QString player = entryRow_ ? mod.strHighName[entryRow_] : QString();
    QString header = QStringLiteral("# Skerrow 2 replay\n"
                                    "# version: %1\n"
                                    "# date: %2\n"
                                    "# level: %3\n"
                                    "# score: %4\n"
                                    "# player: %5\n"
                                    "# rules: %6\n"
                                    "# round: %7\n")
                         .arg(QString::fromLatin1(kVersion), startedAt_.toString(Qt::ISODate))
                         .arg(mod.intLevel)
                         .arg(mod.lngScore)
                         .arg(QuoteScriptText(player), RulesDigest(), roundId_);
    if (!ticket_.isEmpty())
        header += QStringLiteral("# ticket: %1\n").arg(ticket_);
    if (!ticket_.isEmpty() && !onlineName_.isEmpty())
        header += QStringLiteral("# online-name: %1\n").arg(QuoteScriptText(onlineName_));
    header += QStringLiteral("# Watch it from the game's Game menu; check it with: skerrow-sim --verify FILE\n");
    QByteArray script = header.toUtf8();
    script += prelude_;
    script += body_;
    script += "dump\n# end of replay\n";

    // Played once more with no window before it is kept: a replay whose round does not give
    // what its header says would show the player another game than the one played.
    const ReplayScript check = CheckReplay(script, desktop_.programFolder());
    if (!check.error.isEmpty()) {
        std::fprintf(stderr, "skerrow: this round could not be kept as a replay: %s\n", qPrintable(check.error));
        return {};
    }

    // A round given up for a new one is no finished round: it stays here.
    if (roundKept && roundOverSeen_)
        roundKept(script, ticket_, mod.lngScore);

    // The folder may be missing, read-only or full: the round is lost, never the game.
    if (!QDir().mkpath(folder_)) {
        std::fprintf(stderr, "skerrow: the replays folder %s could not be made\n",
                     qPrintable(QDir::toNativeSeparators(folder_)));
        return {};
    }
    writeFile(lastRoundPath(), script);
    if (!entryRow_ || mod.lngHighScore[entryRow_] != mod.lngScore)
        return {};
    const QString stamp = startedAt_.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = QDir(folder_).filePath(QStringLiteral("%1%2-%3.sim").arg(kHallOfFamePrefix, stamp).arg(mod.lngScore));
    for (int n = 2; QFile::exists(path); ++n)
        path = QDir(folder_).filePath(QStringLiteral("%1%2-%3-%4.sim").arg(kHallOfFamePrefix, stamp).arg(mod.lngScore).arg(n));
    return writeFile(path, script) ? path : QString();
}

// ---- the Hall of Fame's rounds
//
// Each row of the table knows its round by the id in the round's header ("# round: ID"),
// kept beside the table in the settings store (section "Replays", "Row 1" to "Row 5"), so
// two equal rows each have their own round. A row of an older table has none: it is paired
// with a replay of the time before round ids by its name and score, where that is
// unambiguous.

ReplayRecorder::Table ReplayRecorder::table() const
{
    Table rows;
    for (int row = 1; row <= kHighScoreRows; ++row)
        rows[std::size_t(row - 1)] = {program_->mod.strHighName[row], program_->mod.lngHighScore[row]};
    return rows;
}

void ReplayRecorder::loadRowIds()
{
    for (int row = 1; row <= kHighScoreRows; ++row) {
        QString id;
        if (!store_.get(kReplaysSection, QStringLiteral("Row %1").arg(row), id))
            id.clear();
        rowIds_[std::size_t(row - 1)] = id.trimmed();
    }
}

// The rows of `now` take the ids of the rows of the table before that they are (the same
// name and score, in order: the table only ever moves rows down or drops them), and the row
// a round has just taken takes that round's id.
ReplayRecorder::RowIds ReplayRecorder::rowIdsFor(const Table &now, int newRow, const QString &newId) const
{
    RowIds ids;
    std::array<bool, kHighScoreRows> used{};
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (int(i) + 1 == newRow) {
            ids[i] = newId;
            continue;
        }
        for (std::size_t j = 0; j < table_.size(); ++j) {
            if (!used[j] && now[i].score != 0 && table_[j] == now[i]) {
                used[j] = true;
                ids[i] = rowIds_[j];
                break;
            }
        }
    }
    return ids;
}

void ReplayRecorder::takeRowIds(const Table &now, int newRow, const QString &newId)
{
    const RowIds ids = rowIdsFor(now, newRow, newId);
    if (ids == rowIds_)
        return;
    rowIds_ = ids;
    for (int row = 1; row <= kHighScoreRows; ++row) {
        const QString key = QStringLiteral("Row %1").arg(row);
        const QString &id = rowIds_[std::size_t(row - 1)];
        id.isEmpty() ? store_.deleteKey(kReplaysSection, key) : store_.save(kReplaysSection, key, id);
    }
}

ReplayRecorder::KeptRound ReplayRecorder::keptRound(const QString &path)
{
    return {headerValue(path, QStringLiteral("round")),
            Row{headerValue(path, QStringLiteral("player")), headerValue(path, QStringLiteral("score")).toInt()}};
}

// Each replay of the time before round ids belongs to the first row without an id not yet
// taken with its name and score.
std::vector<QString> ReplayRecorder::tableRounds() const
{
    const QDir dir(folder_);
    std::vector<QString> paths;
    std::array<bool, kHighScoreRows> taken{};
    for (const QString &name : dir.entryList({kHallOfFamePrefix + QStringLiteral("*.sim")}, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        const KeptRound round = keptRound(path);
        bool kept = false;
        for (std::size_t i = 0; i < table_.size() && !kept; ++i) {
            if (table_[i].score == 0)
                continue;
            if (!round.id.isEmpty())
                kept = rowIds_[i] == round.id;
            else if (rowIds_[i].isEmpty() && !taken[i] && table_[i] == round.row)
                kept = taken[i] = true;
        }
        if (kept)
            paths.push_back(path);
    }
    return paths;
}

void ReplayRecorder::keepOnlyTableRounds()
{
    const std::vector<QString> kept = tableRounds();
    const QDir dir(folder_);
    for (const QString &name : dir.entryList({kHallOfFamePrefix + QStringLiteral("*.sim")}, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        if (std::find(kept.begin(), kept.end(), path) == kept.end())
            QFile::remove(path);
    }
}

QString ReplayRecorder::findReplay(int row) const
{
    if (row < 1 || row > kHighScoreRows)
        return {};
    // The table may have changed in the event under way (a round's new row): the rows that
    // were there before keep their rounds.
    const Table rows = table();
    const RowIds ids = rows == table_ ? rowIds_ : rowIdsFor(rows, 0, QString());
    const Row &wanted = rows[std::size_t(row - 1)];
    const QString &id = ids[std::size_t(row - 1)];
    if (wanted.score == 0)
        return {};
    const QDir dir(folder_);
    const QStringList files = dir.entryList({kHallOfFamePrefix + QStringLiteral("*.sim")}, QDir::Files, QDir::Name);
    if (!id.isEmpty()) {
        for (const QString &name : files) {
            if (keptRound(dir.filePath(name)).id == id)
                return dir.filePath(name);
        }
        return {};
    }
    // An older round: only when no other row without an id has the same name and score, and
    // only one older replay has them.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (int(i) + 1 != row && ids[i].isEmpty() && rows[i] == wanted)
            return {};
    }
    QString found;
    for (const QString &name : files) {
        const KeptRound round = keptRound(dir.filePath(name));
        if (round.id.isEmpty() && round.row == wanted) {
            if (!found.isEmpty())
                return {};
            found = dir.filePath(name);
        }
    }
    return found;
}

bool ReplayRecorder::hasReplay(int row) const
{
    return !findReplay(row).isEmpty();
}

void ReplayRecorder::watchAfterDialog(int row)
{
    watchNext_ = findReplay(row);
}

// ---- the services, passed on to the desktop's

void ReplayRecorder::showMainWindow() { desktop_.showMainWindow(); }

WindowState ReplayRecorder::windowState() const { return desktop_.windowState(); }

void ReplayRecorder::setWindowState(WindowState state)
{
    // The runner's own setWindowState raises the Resize event for this: the desktop's
    // window state changes that follow are not events of their own.
    gameChangesState_ = true;
    desktop_.setWindowState(state);
    gameChangesState_ = false;
    if (recording_)
        simMinimized_ = state == WindowState::Minimized;
}

bool ReplayRecorder::isMainWindowActive() const
{
    const bool active = desktop_.isMainWindowActive();
    if (!recording_)
        return active;
    auto *self = const_cast<ReplayRecorder *>(this);
    const bool simActive = simModals_ == 0 && !simMinimized_ && !simFocusOther_;
    if (active && !simActive && simModals_ == 0) {
        if (simMinimized_)
            self->insertBeforeCurrent(QStringLiteral("restore"));
        if (simFocusOther_)
            self->insertBeforeCurrent(QStringLiteral("focus main"));
        self->simMinimized_ = self->simFocusOther_ = false;
    } else if (!active && simActive) {
        self->insertBeforeCurrent(QStringLiteral("focus other"));
        self->simFocusOther_ = true;
    }
    return active;
}

void ReplayRecorder::setFocus(Control &control) { desktop_.setFocus(control); }

void ReplayRecorder::refresh(const Shape &shape) { desktop_.refresh(shape); }

int ReplayRecorder::showAtSize(int chosen) { return desktop_.showAtSize(chosen); }

void ReplayRecorder::setFullScreen(bool on) { desktop_.setFullScreen(on); }

bool ReplayRecorder::prefersLessMotion() { return desktop_.prefersLessMotion(); }

void ReplayRecorder::endProgram() { desktop_.endProgram(); }

QString ReplayRecorder::programFolder() const { return desktop_.programFolder(); }

MsgResult ReplayRecorder::show(const QString &text, MsgIcon icon, MsgButtons buttons)
{
    ++simModals_;
    const MsgResult result = desktop_.show(text, icon, buttons);
    --simModals_;
    if (!recording_)
        return result;
    // Yes to New Game in a round: that round ends with the question open, and the new one
    // is recorded from its New Game on, as the runner would start it from the title.
    if (result == MsgResult::Yes && events_.size() == 1 && topLine_ == QLatin1String("menu mnuNewGame")
        && roundRanAtTop_ && simModals_ == 0) {
        finishRecording();
        startRecording(topLine_);
        return result;
    }
    beginLine(result == MsgResult::Yes  ? QStringLiteral("answer yes")
              : result == MsgResult::No ? QStringLiteral("answer no")
                                        : QStringLiteral("answer ok"));
    return result;
}

void ReplayRecorder::showModal(Form &form)
{
    if (recording_)
        noteRoundOver();
    ++simModals_;
    desktop_.showModal(form);
    --simModals_;
}

double ReplayRecorder::secondsSinceMidnight()
{
    const double now = desktop_.secondsSinceMidnight();
    if (!recording_)
        return now;
    // The runner's clock moves 5 ms a reading; it is set again wherever that is too far
    // from the desktop's.
    if (std::abs(now - simClock_) > 0.5) {
        insertBeforeCurrent(QStringLiteral("clock ") + number(now));
        simClock_ = now;
    }
    simClock_ += 0.005;
    if (simClock_ >= 86400)
        simClock_ -= 86400;
    return now;
}

void ReplayRecorder::pause() { desktop_.pause(); }

void ReplayRecorder::randomize() { desktop_.randomize(); }

double ReplayRecorder::next() { return desktop_.next(); }

// Where the round starts, before the event that starts it: the runner seeds its generator
// there, and draws exactly what the desktop draws from then on.
quint32 ReplayRecorder::beginRound(std::optional<quint32> seed)
{
    const quint32 chosen = desktop_.beginRound(seed);
    if (recording_) {
        insertBeforeCurrent(QStringLiteral("seed %1").arg(chosen));
        ticket_ = seed && program_->roundTicket() ? program_->roundTicket()->id : QString();
        onlineName_ = seed && program_->roundTicket() ? program_->roundTicket()->name : QString();
    }
    return chosen;
}

} // namespace skerrow
