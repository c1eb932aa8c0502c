#pragma once

#include <QString>

namespace skerrow {

class Program;

// Hands a file or web address to the desktop's default handler; tells the player when
// that failed.
bool OpenDocument(Program &program, const QString &target);

QString HomePageAddress();

void mnuHowtoPlay_Click(Program &program);
void mnuWeb_Click(Program &program);
void lblWeb_Click(Program &program);
void mnuAbout_Click(Program &program);

} // namespace skerrow
