/*
 * Holds the program's shared state and the ticket for the next world-table round.
 * setNextRoundTicket checks a ticket and stores it as pending; beginRound, called as a round
 * starts, moves it into the current round and seeds the platform's random numbers from its seed,
 * or without a seed when there is none.
 */
#include "game/Program.h"

#include "platform/Platform.h"

#include <utility>

namespace skerrow {

Program::Program(Platform &services) : platform(services), frmMain(*this) {}

Program::~Program() = default;

bool Program::setNextRoundTicket(const RoundTicket &ticket)
{
    // An empty id, an id longer than kMaxTicketLength (512), or a seed above kHighestSeed is
    // refused before anything is stored.
    if (ticket.id.isEmpty() || ticket.id.size() > kMaxTicketLength || ticket.seed > kHighestSeed)
        return false;
    for (const QChar c : ticket.id) {
        const char16_t u = c.unicode();
        const bool plain = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
                           || QStringView(u"._~+/=:-").contains(c);
        if (!plain)
            return false;
    }
    // A name the header line could not carry as one plain line, or the server not take.
    int characters = 0;
    // Counts code points: a surrogate pair counts as one character, and a lone surrogate is
    // refused by its category.
    for (qsizetype i = 0; i < ticket.name.size(); ++i, ++characters) {
        char32_t c = ticket.name[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < ticket.name.size() && ticket.name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(ticket.name[i], ticket.name[i + 1]);
            ++i;
        }
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Other_Surrogate
            || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            return false;
    }
    if (characters > kMaxOnlineNameLength)
        return false;
    nextTicket_ = ticket;
    return true;
}

void Program::beginRound()
{
    // std::exchange empties nextTicket_, so each ticket serves only one round.
    roundTicket_ = std::exchange(nextTicket_, std::nullopt);
    roundSeed_ = platform.random.beginRound(roundTicket_ ? std::optional(roundTicket_->seed) : std::nullopt);
}

} // namespace skerrow
