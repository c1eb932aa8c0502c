#pragma once

#include <QString>

namespace skerrow {

class Program;

// Hands a file or web address to the desktop's default handler; tells the player when
// that failed.
bool OpenDocument(Program &program, const QString &target);
// The message for a handler that gave up after OpenDocument had handed it the target.
void ReportNotOpened(Program &program);

QString HomePageAddress();

void mnuHowtoPlay_Click(Program &program);
void mnuWeb_Click(Program &program);
void lblWeb_Click(Program &program);
void mnuAbout_Click(Program &program);

} // namespace skerrow
