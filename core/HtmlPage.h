#pragma once
// The web page written beside a saved animated GIF, from the program's page template.

#include "platform/win/SideFile.h"

#include <QString>
#include <QStringList>

namespace movalo {

// Writes <gif without extension>.html and a copy of the logo "stamp.png" beside the GIF, each whole or not at all.
// False when the template or logo is missing, or the page or logo cannot be written: why (when given) then says
// which, in the user's words. With win::Placing::NewOnly a page that appeared meanwhile is kept (and the save
// fails). A stamp.png that already holds the logo is left as it is.
bool WriteHtmlPage(const QString& gifPath, QString* why = nullptr, win::Placing placing = win::Placing::Replace);
// The files WriteHtmlPage would write or replace: the page, and the stamp unless the folder's already is the logo.
QStringList HtmlPageFiles(const QString& gifPath);

}  // namespace movalo
