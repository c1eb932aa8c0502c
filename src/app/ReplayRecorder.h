#pragma once

#include "platform/Platform.h"
#include "platform/qt/Views.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace skerrow {

class Program;
class QtPlatform;
class SettingsStore;

// Records each round of the desktop game as a skerrow-sim script, the way the runner would
// replay it: it stands between the game and the desktop's window, message, dialog, clock
// and random services, and hears every event the views hand to the game.
//
// A recording starts with the event that starts a round (Play Game, Start again, New Game):
// the settings store as it is then, "start" (the title screen, from which the same event
// starts the same round) and that event. It ends once the round is over and the event that
// ended it is done (the name typed into the Hall of Fame belongs to it), with "dump". A round
// given up for a new one ends with the New Game question still open.
//
// The script holds what the logic took from outside: the round's seed ("seed N" before the
// event that starts it: every draw of the round comes from the generator that seeds), the
// clock where the runner's own would read otherwise, and "focus" and "restore" lines
// wherever the runner's idea of the active window would differ from the desktop's at the
// moment the game asks. Its header names the rules, the round's id and its ticket, if any.
class ReplayRecorder : public WindowSystem,
                       public MessageBoxes,
                       public Dialogs,
                       public Clock,
                       public RandomSource,
                       public ViewHost,
                       public ReplayShelf {
public:
    // A recording past this size is given up: a round of an hour at level 10 is far below.
    static constexpr qsizetype kMaxRecordingBytes = 3 * 1024 * 1024;

    ReplayRecorder(QtPlatform &desktop, SettingsStore &store, QString folder);

    void attach(Program &program);
    // The table as loaded: the Hall of Fame's rounds follow its changes from here on.
    void programStarted();
    // Plays a kept round; set by the program's wiring.
    std::function<void(const QString &path)> watch;
    // After each event the player caused, with every view in step.
    std::function<void()> afterTopLevelEvent;
    // Each finished round kept, with the ticket it was played on (empty for none) and its
    // score: set by the program's wiring.
    std::function<void(const QByteArray &replay, const QString &ticket, qint64 score)> roundKept;

    QString folder() const { return folder_; }
    // The bytes the recording under way holds, as allocated: what a probe reports.
    qsizetype memoryInUse() const
    {
        return prelude_.capacity() + body_.capacity();
    }
    QString lastRoundPath() const;
    // The header's value for KEY ("score", "player", ...) of a replay file, or empty.
    static QString headerValue(const QString &path, const QString &key);

    // ViewHost: the events the views hand to the game.
    void syncViews() override {}
    void eventBegins(const QString &scriptLine) override;
    void eventEnds() override;

    // ReplayShelf
    bool hasReplay(int row) const override;
    void watchAfterDialog(int row) override;

    // WindowSystem
    void showMainWindow() override;
    WindowState windowState() const override;
    void setWindowState(WindowState state) override;
    bool isMainWindowActive() const override;
    void setFocus(Control &control) override;
    void refresh(const Shape &shape) override;
    int showAtSize(int chosen) override;
    void setFullScreen(bool on) override;
    bool prefersLessMotion() override;
    void endProgram() override;
    QString programFolder() const override;

    MsgResult show(const QString &text, MsgIcon icon, MsgButtons buttons) override;
    void showModal(Form &form) override;

    double secondsSinceMidnight() override;
    void pause() override;
    void randomize() override;
    double next() override;
    quint32 beginRound(std::optional<quint32> seed) override;

private:
    struct Row {
        QString name;
        qint32 score = 0;
        bool operator==(const Row &other) const = default;
    };
    using Table = std::array<Row, 5>;

    void startRecording(const QString &firstLine);
    void finishRecording();
    void beginLine(const QString &line);
    void flushPending();
    void insertBeforeCurrent(const QString &line);
    void append(const QString &line);
    void noteRoundOver();
    QString keep();
    struct KeptRound {
        QString id;  // empty for a replay of the time before round ids
        Row row;
    };
    static KeptRound keptRound(const QString &path);
    QString findReplay(int row) const;
    Table table() const;
    void loadRowIds();
    using RowIds = std::array<QString, 5>;
    RowIds rowIdsFor(const Table &now, int newRow, const QString &newId) const;
    void takeRowIds(const Table &now, int newRow, const QString &newId);
    std::vector<QString> tableRounds() const;
    void keepOnlyTableRounds();

    QtPlatform &desktop_;
    SettingsStore &store_;
    QString folder_;
    Program *program_ = nullptr;

    // The events under way, innermost last: false for one that is part of the game's own
    // doing (the window state change that the boss key asked for).
    std::vector<bool> events_;
    QString topLine_;
    bool roundRanAtTop_ = false;
    QString watchNext_;

    bool recording_ = false;
    bool unusable_ = false;
    QByteArray prelude_;
    QByteArray body_;
    QDateTime startedAt_;
    QString roundId_;
    QString ticket_;
    QString onlineName_;
    bool roundOverSeen_ = false;
    int entryRow_ = 0;

    // The event line not written yet: ticks in a row are one line.
    QString pendingLine_;
    int pendingTicks_ = 0;

    // The runner's view of things while it replays the recording so far.
    int simModals_ = 0;
    bool simMinimized_ = false;
    bool simFocusOther_ = false;
    double simClock_ = 0;
    bool gameChangesState_ = false;

    Table table_{};
    bool tableKnown_ = false;
    // The id of each row's round, as table_ stands; empty for none known.
    RowIds rowIds_;
};

} // namespace skerrow
