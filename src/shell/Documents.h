#pragma once

#include <QString>

namespace skerrow {

class FrmAbout;
class MessageBoxes;
struct Label;
struct Platform;

// Hands a file or web address to the desktop's default handler; tells the player when
// that failed.
bool OpenDocument(Platform &platform, const QString &target);
// The message for a handler that gave up after OpenDocument had handed it the target.
void ReportNotOpened(MessageBoxes &messages);

QString HomePageAddress();

void mnuHowtoPlay_Click(Platform &platform);
void mnuWeb_Click(Platform &platform);
// The link label shows the host it opens.
void lblWeb_Click(Platform &platform, const Label &lblWeb);
// slot holds the About box while it is loaded.
void mnuAbout_Click(Platform &platform, FrmAbout *&slot);

} // namespace skerrow
