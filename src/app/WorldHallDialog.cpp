#include "app/WorldHallDialog.h"

#include "online/HallClient.h"

#include "common/modSkerrow.h"
#include "platform/qt/ModalDialog.h"
#include "replay/ReplayReader.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace skerrow {

namespace {

enum Column { RankColumn, NameColumn, ScoreColumn, LevelColumn, DateColumn, kColumns };

// A name longer than this is no name the server gives out: the rest is not shown.
constexpr int kMaxShownName = 64;
// The rows of the top; the table has room for one more below them, the player's own best.
constexpr int kTopRows = 10;

const char *const kTooLarge = "skerrowTooLarge";

QString boardName(WorldHallDialog::Board board)
{
    return board == WorldHallDialog::Board::Granny
        //: World Hall of Fame dialog: the button that shows the Granny Mode board, and the board's name in the table's spoken name; about 120 px
        ? QCoreApplication::translate("WorldHallDialog", "&Granny Mode")
        //: World Hall of Fame dialog: the button that shows the board of rounds played without Granny Mode, and the board's name in the table's spoken name; about 120 px
        : QCoreApplication::translate("WorldHallDialog", "&Normal");
}

QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// A whole number in a JSON answer, within [low, high]; JSON has doubles only.
std::optional<qint64> wholeNumber(const QJsonValue &value, qint64 low, qint64 high)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number != std::floor(number) || number < double(low) || number > double(high))
        return std::nullopt;
    return qint64(number);
}

// The cache holds the replays watched last; older downloads make room.
constexpr qsizetype kCachedReplays = 20;

void pruneCache(const QString &kept)
{
    const QFileInfoList files = QDir(WorldHallDialog::cacheFolder())
                                    .entryInfoList({QStringLiteral("round-*.sim")}, QDir::Files, QDir::Time);
    for (qsizetype i = kCachedReplays; i < files.size(); ++i) {
        if (files[i].absoluteFilePath() != QFileInfo(kept).absoluteFilePath())
            QFile::remove(files[i].absoluteFilePath());
    }
}

} // namespace

WorldHallDialog::WorldHallDialog(QWidget *parent, QNetworkAccessManager &network, const QUrl &server,
                                 const QString &playerName,
                                 std::function<void(const QString &replayPath)> watch)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      network_(network),
      server_(server),
      usable_(usableServer(server)),
      playerName_(playerName.trimmed().left(kMaxShownName)),
      watch_(std::move(watch))
{
    //: Window title of the World Hall of Fame dialog (Game menu), about 480 px wide less the window buttons
    setWindowTitle(QCoreApplication::translate("WorldHallDialog", "World Hall of Fame"));

    normal_ = new QPushButton(boardName(Board::Normal), this);
    granny_ = new QPushButton(boardName(Board::Granny), this);
    auto *boards = new QButtonGroup(this);
    for (QPushButton *button : {normal_, granny_}) {
        button->setCheckable(true);
        boards->addButton(button);
    }
    normal_->setChecked(true);
    // The rows of the board chosen are what the player wants next: the arrow keys move
    // through them at once.
    for (const auto &choice : {std::pair{normal_, Board::Normal}, std::pair{granny_, Board::Granny}})
        connect(choice.first, &QPushButton::clicked, this, [this, board = choice.second] {
            choose(board);
            table_->setFocus(Qt::OtherFocusReason);
        });

    table_ = new QTableWidget(0, kColumns, this);
    table_->setHorizontalHeaderLabels({
        //: World Hall of Fame dialog: column of the players' places on the board; about 50 px
        QCoreApplication::translate("WorldHallDialog", "Rank"),
        //: World Hall of Fame dialog: column of the players' names online, about 200 px: takes the room the others leave
        QCoreApplication::translate("WorldHallDialog", "Name"),
        //: World Hall of Fame dialog: column of the rounds' scores; about 80 px
        QCoreApplication::translate("WorldHallDialog", "Score"),
        //: World Hall of Fame dialog: column of the level each round ended at; about 50 px
        QCoreApplication::translate("WorldHallDialog", "Level"),
        //: World Hall of Fame dialog: column of the day each round arrived; about 90 px
        QCoreApplication::translate("WorldHallDialog", "Date"),
    });
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false);
    // A name is one line, cut with an ellipsis: a long one never widens or wraps the table.
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideRight);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *header = table_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    header->setSectionsClickable(false);
    const QFontMetrics metrics(table_->font());
    table_->setMinimumWidth(metrics.averageCharWidth() * 64);
    table_->setFixedHeight(header->sizeHint().height() + table_->verticalHeader()->defaultSectionSize() * (kTopRows + 1)
                           + 2 * table_->frameWidth());
    table_->installEventFilter(this);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &WorldHallDialog::updateWatch);
    connect(table_, &QTableWidget::cellDoubleClicked, this, &WorldHallDialog::watchChosen);

    // Room kept for the two lines below the table, so that the dialog keeps its size as
    // they come and go.
    status_ = new QLabel(this);
    mine_ = new QLabel(this);
    for (QLabel *label : {status_, mine_}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setMinimumHeight(label->fontMetrics().lineSpacing() * 2);
    }

    //: World Hall of Fame dialog: the button that downloads the chosen row's round and plays it; about 100 px
    watchButton_ = new QPushButton(QCoreApplication::translate("WorldHallDialog", "&Watch"), this);
    watchButton_->setEnabled(false);
    connect(watchButton_, &QPushButton::clicked, this, &WorldHallDialog::watchChosen);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(watchButton_, QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *boardRow = new QHBoxLayout;
    boardRow->addWidget(normal_);
    boardRow->addWidget(granny_);
    boardRow->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boardRow);
    layout->addWidget(table_);
    layout->addWidget(status_);
    layout->addWidget(mine_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(normal_, granny_);
    setTabOrder(granny_, table_);
    setTabOrder(table_, watchButton_);
}

void WorldHallDialog::done(int result)
{
    abortAll();
    GiveFocusBack(parentWidget());
    QDialog::done(result);
}

WorldHallDialog::~WorldHallDialog()
{
    abortAll();
}

void WorldHallDialog::abortAll()
{
    // Each reply is the manager's: aborted and let go here, it can call back no dialog.
    QList<QNetworkReply *> replies = {replayReply_, playerReply_};
    for (BoardState &board : boards_)
        replies << board.topReply;
    replayReply_ = playerReply_ = nullptr;
    for (BoardState &board : boards_)
        board.topReply = nullptr;
    for (QNetworkReply *reply : replies) {
        if (!reply)
            continue;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void WorldHallDialog::setBoard(Board board)
{
    board_ = board;
    (board == Board::Granny ? granny_ : normal_)->setChecked(true);
}

QString WorldHallDialog::cacheFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("Skerrow/world"));
}

// The engine's rule for an address, so the table never talks to a server the engine would not.
bool WorldHallDialog::usableServer(const QUrl &server)
{
    return !server.isEmpty() && HallClient::serverUrl(server.toString()).has_value();
}

void WorldHallDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (started_)
        return;
    started_ = true;
    table_->setFocus();
    choose(board_);
}

bool WorldHallDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Return on a row watches it (and so does a pad's A, which presses Return); the table
    // would only pass it on to the dialog.
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            watchChosen();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QUrl WorldHallDialog::apiUrl(const QString &path, const QString &query) const
{
    // The server may live below a path of its own (https://example.org/skerrow/).
    QUrl url = server_;
    QString base = url.path(QUrl::FullyEncoded);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + QStringLiteral("/api/v1/") + path, QUrl::StrictMode);
    url.setQuery(query.isEmpty() ? QString() : query);
    url.setFragment(QString());
    return url;
}

QNetworkReply *WorldHallDialog::get(const QUrl &url, qint64 limit)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMs);
    // Another host's answer is not the world table's.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setRawHeader("Accept", limit == kMaxReplayBytes ? "text/plain" : "application/json");
    QNetworkReply *reply = network_.get(request);
    // Never more than an answer may hold: the rest is not waited for.
    connect(reply, &QNetworkReply::readyRead, this, [reply, limit] {
        if (reply->bytesAvailable() > limit && !reply->property(kTooLarge).toBool()) {
            reply->setProperty(kTooLarge, true);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, limit] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limit && !reply->property(kTooLarge).toBool()) {
            reply->setProperty(kTooLarge, true);
            reply->abort();
        }
    });
    return reply;
}

WorldHallDialog::Answer WorldHallDialog::answerOf(QNetworkReply *reply, qint64 limit)
{
    if (reply->property(kTooLarge).toBool() || reply->bytesAvailable() > limit)
        return Answer::Nonsense;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No whole answer (refused, timed out, cut off, no such host, a certificate not
    // trusted, a proxy in the way), or the server or a proxy before it saying it cannot
    // answer now or to this many requests. An HTTP error's own status is read by the caller.
    const bool connectionFailed = reply->error() != QNetworkReply::NoError
        && reply->error() < QNetworkReply::ContentAccessDenied;
    if (connectionFailed || !status.isValid() || status.toInt() >= 500 || status.toInt() == 429)
        return Answer::Unreachable;
    return Answer::Ok;
}

QString WorldHallDialog::problemText(Answer answer)
{
    if (answer == Answer::Unreachable)
        //: World Hall of Fame dialog: the line under the table when the server does not answer; wraps
        return QCoreApplication::translate("WorldHallDialog", "The world Hall of Fame cannot be reached.");
    //: World Hall of Fame dialog: the line under the table when the server's answer cannot be read; wraps
    return QCoreApplication::translate("WorldHallDialog", "The world Hall of Fame sent an answer this game cannot read.");
}

QString WorldHallDialog::plainName(const QString &name)
{
    // Shown as plain text in one line: no line breaks, no controls, nothing that turns the
    // direction of the text around it.
    QString plain;
    for (const QChar c : name.left(kMaxShownName * 2)) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            continue;
        default:
            plain += c;
        }
    }
    if (plain.size() > kMaxShownName) {
        plain.truncate(kMaxShownName);
        if (plain.back().isHighSurrogate())
            plain.chop(1);
        plain += QChar(0x2026);
    }
    return plain;
}

std::optional<WorldHallDialog::Row> WorldHallDialog::readRow(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    const auto rank = wholeNumber(object.value(QLatin1String("rank")), 1, 1'000'000'000);
    const auto id = wholeNumber(object.value(QLatin1String("id")), 1, qint64(1) << 53);
    const auto score = wholeNumber(object.value(QLatin1String("score")), 0, qint64(1) << 53);
    const auto level = wholeNumber(object.value(QLatin1String("level")), 1, 99);
    const QJsonValue name = object.value(QLatin1String("name"));
    if (!rank || !id || !score || !level || !name.isString())
        return std::nullopt;
    Row row;
    row.rank = *rank;
    row.id = *id;
    row.score = *score;
    row.level = int(*level);
    row.name = plainName(name.toString());
    row.date = QDateTime::fromString(object.value(QLatin1String("date")).toString(), Qt::ISODateWithMs);
    return row;
}

void WorldHallDialog::load(Board board)
{
    BoardState &state = this->state(board);
    const QString key = board == Board::Granny ? QStringLiteral("granny") : QStringLiteral("normal");
    if (!state.top && !state.topReply) {
        state.problem.clear();
        state.topReply = get(apiUrl(QStringLiteral("top"), QStringLiteral("board=%1&limit=%2").arg(key).arg(kTopRows)),
                             kMaxAnswerBytes);
        QNetworkReply *reply = state.topReply;
        connect(reply, &QNetworkReply::finished, this, [this, board, reply] { topAnswered(board, reply); });
    }
    // One answer gives the player's best on both boards.
    if (!playerName_.isEmpty() && !playerBest_ && !noPlayers_ && !playerReply_) {
        playerProblem_.clear();
        const QString name = QString::fromLatin1(QUrl::toPercentEncoding(playerName_));
        playerReply_ = get(apiUrl(QStringLiteral("players/") + name), kMaxAnswerBytes);
        QNetworkReply *reply = playerReply_;
        connect(reply, &QNetworkReply::finished, this, [this, reply] { playerAnswered(reply); });
    }
}

void WorldHallDialog::topAnswered(Board board, QNetworkReply *reply)
{
    BoardState &state = this->state(board);
    state.topReply = nullptr;
    reply->deleteLater();
    Answer answer = answerOf(reply, kMaxAnswerBytes);
    if (answer == Answer::Ok) {
        const QJsonDocument document = QJsonDocument::fromJson(reply->read(kMaxAnswerBytes));
        const QJsonValue rounds = document.object().value(QLatin1String("rounds"));
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QList<Row> rows;
        if (status != 200 || !rounds.isArray())
            answer = Answer::Nonsense;
        for (const QJsonValue value : rounds.toArray()) {
            const std::optional<Row> row = readRow(value);
            if (!row) {
                answer = Answer::Nonsense;
                break;
            }
            if (rows.size() < kTopRows)
                rows << *row;
        }
        if (answer == Answer::Ok)
            state.top = rows;
    }
    if (answer != Answer::Ok)
        state.problem = problemText(answer);
    if (board == board_)
        refresh();
}

void WorldHallDialog::playerAnswered(QNetworkReply *reply)
{
    playerReply_ = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    Answer answer = answerOf(reply, kMaxAnswerBytes);
    if (answer == Answer::Ok && status == 404) {
        // A server from before the players' address: the top alone tells whether the
        // player is in it.
        noPlayers_ = true;
    } else if (answer == Answer::Ok && status == 400) {
        // The server says the name cannot be one: it has no rounds.
        playerBest_.emplace();
    } else if (answer == Answer::Ok) {
        const QJsonObject object = QJsonDocument::fromJson(reply->read(kMaxAnswerBytes)).object();
        std::array<std::optional<Row>, 2> best;
        if (status != 200 || object.isEmpty())
            answer = Answer::Nonsense;
        for (const Board board : {Board::Normal, Board::Granny}) {
            const QJsonValue row = object.value(board == Board::Granny ? QLatin1String("granny") : QLatin1String("normal"));
            if (row.isNull() || row.isUndefined())
                continue;
            best[index(board)] = readRow(row);
            if (!best[index(board)])
                answer = Answer::Nonsense;
        }
        if (answer == Answer::Ok)
            playerBest_ = best;
    }
    if (answer != Answer::Ok)
        playerProblem_ = problemText(answer);
    refresh();
}

void WorldHallDialog::choose(Board board)
{
    board_ = board;
    replayProblem_.clear();
    // What is not known yet is asked for; what failed is asked again.
    if (usable_)
        load(board);
    refresh();
}

void WorldHallDialog::refresh()
{
    const Board board = board_;
    (board == Board::Granny ? granny_ : normal_)->setChecked(true);
    //: World Hall of Fame dialog: the table's name for a screen reader, not shown; %1 is the board, Normal or Granny Mode
    table_->setAccessibleName(QCoreApplication::translate("WorldHallDialog", "World Hall of Fame, %1").arg(withoutMnemonic(boardName(board))));
    if (!usable_) {
        //: World Hall of Fame dialog: the line under the table while the player does not take part (no server chosen, or Send my rounds not ticked); wraps. Name the Options menu, its item and the check box as the game shows them
        status_->setText(QCoreApplication::translate("WorldHallDialog", "Take part first: choose a server and tick Send my rounds in Options, Online Hall of Fame…"));
        for (QWidget *widget : std::initializer_list<QWidget *>{normal_, granny_, table_})
            widget->setEnabled(false);
        mine_->clear();
        updateWatch();
        return;
    }
    const BoardState &state = this->state(board);

    std::optional<Row> mine;
    if (playerBest_) {
        mine = (*playerBest_)[index(board)];
    } else if (noPlayers_ && state.top) {
        // Without the server's word, only a row of the top under the player's name is known.
        for (const Row &row : *state.top) {
            if (row.name.compare(playerName_, Qt::CaseInsensitive) == 0) {
                mine = row;
                break;
            }
        }
    }
    showRows(state.top ? *state.top : QList<Row>(), state.top ? mine : std::nullopt);

    QString line = replayProblem_;
    if (line.isEmpty())
        line = state.problem.isEmpty() ? playerProblem_ : state.problem;
    if (line.isEmpty() && (state.topReply || playerReply_))
        //: World Hall of Fame dialog: the line under the table while the server is asked; wraps
        line = QCoreApplication::translate("WorldHallDialog", "Loading…");
    else if (line.isEmpty() && state.top && state.top->isEmpty())
        //: World Hall of Fame dialog: the line under the table when the board has no rounds; wraps
        line = QCoreApplication::translate("WorldHallDialog", "No rounds on this board yet.");
    if (replayReply_)
        //: World Hall of Fame dialog: the line under the table while a round's replay is downloaded; wraps
        line = QCoreApplication::translate("WorldHallDialog", "Downloading the replay…");
    status_->setText(line);

    QString yours;
    if (!playerName_.isEmpty() && state.top && !playerReply_) {
        if (mine)
            //: World Hall of Fame dialog: the player's own best on the board shown; wraps. %1 is the rank, %2 the score
            yours = QCoreApplication::translate("WorldHallDialog", "Your best: rank %1 with %2 points.").arg(FormatScore(mine->rank), FormatScore(mine->score));
        else if (playerBest_)
            //: World Hall of Fame dialog: the player has no verified round on the board shown; wraps
            yours = QCoreApplication::translate("WorldHallDialog", "You have no round on this board yet.");
    }
    mine_->setText(yours);
    updateWatch();
}

void WorldHallDialog::showRows(const QList<Row> &top, const std::optional<Row> &mine)
{
    const qint64 mineId = mine ? mine->id : 0;
    QList<Row> rows = top;
    bool mineListed = false;
    for (const Row &row : rows)
        mineListed = mineListed || row.id == mineId;
    if (mine && !mineListed)
        rows << *mine;
    // Made again only when they change: a screen reader would read new rows as new.
    if (rows == shownRows_ && mineId == shownMine_ && table_->rowCount() == rows.size())
        return;
    shownRows_ = rows;
    shownMine_ = mineId;
    const qint64 chosen = table_->currentRow() >= 0 && table_->currentRow() < shownIds_.size()
        ? shownIds_[table_->currentRow()]
        : 0;
    shownIds_.clear();
    table_->setRowCount(int(rows.size()));
    const QLocale locale;
    int current = -1;
    for (int i = 0; i < rows.size(); ++i) {
        const Row &row = rows[i];
        shownIds_ << row.id;
        const QString date = row.date.isValid() ? locale.toString(row.date.toLocalTime().date(), QLocale::ShortFormat)
                                                : QString();
        const QStringList texts = {FormatScore(row.rank), row.name, FormatScore(row.score),
                                   locale.toString(row.level), date};
        QFont font = table_->font();
        font.setBold(row.id == mineId);
        for (int column = 0; column < kColumns; ++column) {
            auto *item = new QTableWidgetItem(texts[column]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setFont(font);
            if (column != NameColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (column == RankColumn)
                //: World Hall of Fame dialog: a row of the table as a screen reader reads it, not shown; %1 is the rank, %2 the player's name, %3 the score, %4 the level, %5 the date
                item->setData(Qt::AccessibleTextRole, QCoreApplication::translate("WorldHallDialog", "Rank %1: %2, %3 points, level %4, %5")
                                                          .arg(texts[RankColumn], row.name, texts[ScoreColumn],
                                                               texts[LevelColumn], date));
            table_->setItem(i, column, item);
        }
        if (row.id == chosen)
            current = i;
    }
    if (current < 0 && !rows.isEmpty())
        current = 0;
    if (current >= 0)
        table_->setCurrentCell(current, RankColumn);
}

void WorldHallDialog::updateWatch()
{
    const int row = table_->currentRow();
    watchButton_->setEnabled(usable_ && !replayReply_ && row >= 0 && row < shownIds_.size());
    for (QPushButton *button : {normal_, granny_})
        button->setEnabled(usable_ && !replayReply_);
}

void WorldHallDialog::watchChosen()
{
    const int row = table_->currentRow();
    if (!usable_ || replayReply_ || row < 0 || row >= shownIds_.size())
        return;
    const qint64 id = shownIds_[row];
    replayProblem_.clear();
    replayReply_ = get(apiUrl(QStringLiteral("rounds/%1/replay").arg(id)), kMaxReplayBytes);
    QNetworkReply *reply = replayReply_;
    connect(reply, &QNetworkReply::finished, this, [this, id, reply] { replayAnswered(id, reply); });
    refresh();
}

void WorldHallDialog::replayAnswered(qint64 id, QNetworkReply *reply)
{
    replayReply_ = nullptr;
    reply->deleteLater();
    Answer answer = answerOf(reply, kMaxReplayBytes);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (answer == Answer::Ok && status != 200)
        answer = Answer::Nonsense;
    QString &problem = replayProblem_;
    QString path;
    if (answer == Answer::Ok) {
        // Kept as it came: whether it can be played is for the replay's own checks to say,
        // as for any file.
        const QByteArray bytes = reply->read(kMaxReplayBytes);
        path = QDir(cacheFolder()).filePath(QStringLiteral("round-%1.sim").arg(id));
        QSaveFile file(path);
        if (!QDir().mkpath(cacheFolder()) || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
            || !file.commit())
            //: World Hall of Fame dialog: the line under the table when a downloaded replay cannot be stored; wraps. %1 is the system's reason
            problem = QCoreApplication::translate("WorldHallDialog", "The replay cannot be kept: %1").arg(file.errorString());
        else
            pruneCache(path);
    } else {
        problem = problemText(answer);
    }
    if (!problem.isEmpty()) {
        refresh();
        return;
    }
    // Played once the dialog is gone, from the game's own event loop.
    accept();
    QTimer::singleShot(0, qApp, [watch = watch_, path] {
        if (watch)
            watch(path);
    });
}

} // namespace skerrow
