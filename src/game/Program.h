#pragma once

#include "common/modSkerrow.h"
#include "game/FrmMain.h"
#include "scores/HighScores.h"
#include "shell/SoundEffects.h"

#include <QString>

#include <optional>

namespace skerrow {

struct Platform;

// A round played for the world table: the server's ticket, whose seed seeds the round and
// which the round's replay names.
struct RoundTicket {
    QString id;  // 1 to kMaxTicketLength characters of A-Z a-z 0-9 . _ ~ + / = : -
    quint32 seed = 0;  // 0 to kHighestSeed
    // The name the round is sent under ("# online-name:"): at most kMaxOnlineNameLength
    // characters, none of them a control or formatting character; empty for none.
    QString name;
};
inline constexpr int kMaxTicketLength = 512;
inline constexpr int kMaxOnlineNameLength = 20;
class FrmHallFame;
class FrmAbout;
class FrmKeys;

// One run of the program: the shared state, the main window and whichever dialog is
// loaded. The windowed game and the headless runner both drive exactly this; the folders
// below the game are handed the parts of it they need.
class Program {
public:
    explicit Program(Platform &services);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    void start() { frmMain.Form_Load(); }

    // The next round to start is played for this ticket; false, and nothing changes, for a
    // ticket that no replay line could carry. The round takes it when it starts.
    bool setNextRoundTicket(const RoundTicket &ticket);
    // The next round is played without a ticket (the player stopped sending rounds).
    void withdrawNextRoundTicket() { nextTicket_.reset(); }
    // The ticket the next round will take, if any.
    const std::optional<RoundTicket> &nextRoundTicket() const { return nextTicket_; }
    // Called by the round as it starts: seeds its random numbers.
    void beginRound();
    // The round under way, or the last one: the seed it draws from and its ticket, if any.
    quint32 roundSeed() const { return roundSeed_; }
    const std::optional<RoundTicket> &roundTicket() const { return roundTicket_; }

    Platform &platform;
    ModSkerrow mod;
    FrmMain frmMain;
    // Plays while the main window's Sound effects item has its check mark.
    SoundEffects sounds{platform, frmMain.mnuSound};

    // Each set while its dialog is loaded: the end of a round finds an open Hall of Fame
    // here, and the runner and the tests tell which dialog is in front.
    FrmHallFame *frmHallFame = nullptr;
    FrmAbout *frmAbout = nullptr;
    FrmKeys *frmKeys = nullptr;

    // The high-score table's share of the above.
    HallOfFame hallOfFame{mod, platform, sounds, frmHallFame};

private:
    std::optional<RoundTicket> nextTicket_;
    std::optional<RoundTicket> roundTicket_;
    quint32 roundSeed_ = 0;
};

} // namespace skerrow
