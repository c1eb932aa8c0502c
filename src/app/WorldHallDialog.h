#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QDialog>
#include <QList>
#include <QString>
#include <QUrl>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QTableWidget;

namespace skerrow {

// Game › World Hall of Fame...: the ten best players of a board of the world table, the
// player's own best and rank there, and the replay of a row to watch. Everything it shows
// comes from a server that may be down, slow, old or hostile: each request is asynchronous
// and timed out, each answer is limited in size and read as plain text, and a downloaded
// replay goes through the same checks as a file the player chose. With no usable server it
// opens no connection at all.
class WorldHallDialog : public QDialog {
    Q_OBJECT

public:
    enum class Board { Normal, Granny };

    // server: the world Hall of Fame's address, empty when none is chosen. playerName: the
    // player's name online, empty for none. watch: plays a downloaded replay, after the
    // dialog has closed.
    WorldHallDialog(QWidget *parent, QNetworkAccessManager &network, const QUrl &server,
                    const QString &playerName, std::function<void(const QString &replayPath)> watch);
    ~WorldHallDialog() override;

    // The board shown first (Normal unless chosen before the dialog shows).
    void setBoard(Board board);

    // $XDG_CACHE_HOME/Skerrow/world: the downloaded world replays.
    static QString cacheFolder();
    // Whether the dialog would ask SERVER at all: http or https with a host, https unless
    // the host is this machine, no user name or password.
    static bool usableServer(const QUrl &server);

    // The most a table's answer may hold: ten rows are a few kilobytes.
    static constexpr qint64 kMaxAnswerBytes = 256 * 1024;
    // How long a request may go without progress before it is given up.
    static constexpr int kTimeoutMs = 10000;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Row {
        qint64 rank = 0;
        qint64 id = 0;
        QString name;
        qint64 score = 0;
        int level = 0;
        QDateTime date;

        bool operator==(const Row &) const = default;
    };
    // What is known of one board's top; kept while the dialog is open, so that switching
    // back asks nothing again.
    struct BoardState {
        std::optional<QList<Row>> top;
        QNetworkReply *topReply = nullptr;
        QString problem;
    };
    enum class Answer { Ok, Unreachable, Nonsense };

    QUrl apiUrl(const QString &path, const QString &query = QString()) const;
    QNetworkReply *get(const QUrl &url, qint64 limit);
    static Answer answerOf(QNetworkReply *reply, qint64 limit);
    static std::optional<Row> readRow(const QJsonValue &value);
    static QString plainName(const QString &name);
    static QString problemText(Answer answer);

    static std::size_t index(Board board) { return board == Board::Granny ? 1 : 0; }
    BoardState &state(Board board) { return boards_[index(board)]; }
    void load(Board board);
    void topAnswered(Board board, QNetworkReply *reply);
    void playerAnswered(QNetworkReply *reply);
    // Shows BOARD, asking the server for what is not known of it yet.
    void choose(Board board);
    // Shows what is known of the board chosen.
    void refresh();
    // The top's rows, and the player's best below them when it is not among them.
    void showRows(const QList<Row> &top, const std::optional<Row> &mine);
    void updateWatch();
    void watchChosen();
    void replayAnswered(qint64 id, QNetworkReply *reply);
    void abortAll();

    QNetworkAccessManager &network_;
    QUrl server_;
    bool usable_;
    QString playerName_;
    std::function<void(const QString &)> watch_;
    Board board_ = Board::Normal;
    bool started_ = false;
    std::array<BoardState, 2> boards_;
    // The player's best on each board, once the server has said it.
    std::optional<std::array<std::optional<Row>, 2>> playerBest_;
    // The server has no players' address (an older one): only the top shows the player.
    bool noPlayers_ = false;
    QNetworkReply *playerReply_ = nullptr;
    QString playerProblem_;
    QList<qint64> shownIds_;
    QList<Row> shownRows_;
    qint64 shownMine_ = 0;
    QNetworkReply *replayReply_ = nullptr;
    QString replayProblem_;

    QPushButton *normal_;
    QPushButton *granny_;
    QTableWidget *table_;
    QLabel *status_;
    QLabel *mine_;
    QPushButton *watchButton_;
};

} // namespace skerrow
