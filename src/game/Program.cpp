#include "game/Program.h"

#include "platform/Platform.h"

#include <utility>

namespace skerrow {

Program::Program(Platform &services) : platform(services), frmMain(*this) {}

Program::~Program() = default;

bool Program::setNextRoundTicket(const RoundTicket &ticket)
{
    if (ticket.id.isEmpty() || ticket.id.size() > kMaxTicketLength || ticket.seed > kHighestSeed)
        return false;
    for (const QChar c : ticket.id) {
        const char16_t u = c.unicode();
        const bool plain = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
                           || QStringView(u"._~+/=:-").contains(c);
        if (!plain)
            return false;
    }
    nextTicket_ = ticket;
    return true;
}

void Program::beginRound()
{
    roundTicket_ = std::exchange(nextTicket_, std::nullopt);
    roundSeed_ = platform.random.beginRound(roundTicket_ ? std::optional(roundTicket_->seed) : std::nullopt);
}

} // namespace skerrow
