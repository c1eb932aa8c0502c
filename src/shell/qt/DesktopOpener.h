#pragma once

#include "platform/Platform.h"

namespace skerrow {

// Opens files and web addresses with the desktop's default handler (xdg-open on Linux).
class DesktopOpener : public DocumentOpener {
public:
    bool open(const QString &target) override;
};

} // namespace skerrow
