/*
 * Scripted message boxes, modal dialogs and clock: texts and form names are recorded, and queued
 * answers are used in order.
 */
#include "FakePlatform.h"

#include "platform/Form.h"

namespace skerrow::testing {

MsgResult FakePlatform::show(const QString &text, MsgIcon, MsgButtons buttons)
{
    messages << text;
    // With nothing queued, an Ok-only box answers Ok and any other box answers No.
    if (answers.empty())
        return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::No;
    const MsgResult answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakePlatform::showModal(Form &form)
{
    dialogs << form.name();
    form.markLoaded();
    form.load();
    form.unload();
}

double FakePlatform::secondsSinceMidnight()
{
    const double now = clock;
    // Readings advance 5 ms each: 0, then 0.005, then 0.010.
    clock += 0.005;
    return now;
}

} // namespace skerrow::testing
