#pragma once
// The web page written beside a saved animated GIF, from the program's page template.

#include "platform/win/SideFile.h"

#include <QString>

namespace movalo {

// Writes <gif without extension>.html and a copy of the logo "stamp.png" beside the GIF, each whole or not at all.
// False when the template or logo is missing, or the page or logo cannot be written: then why gives the reason
// (win::kDiskFullText, win::kReadOnlyText; win::kTargetAppearedText when placing is win::Placing::NewOnly and a
// page appeared meanwhile), after the logo's name when it was the logo that failed. The logo is always replaced.
bool WriteHtmlPage(const QString& gifPath, QString* why = nullptr, win::Placing placing = win::Placing::Replace);

}  // namespace movalo
