#pragma once
// The web page written beside a saved animated GIF, from the program's page template.

#include <QString>

namespace movalo {

// Writes <gif without extension>.html and a copy of the logo "stamp.png" beside the GIF. False when the template
// or logo is missing or the page or logo cannot be written; why (when given) then says which, in the user's words.
bool WriteHtmlPage(const QString& gifPath, QString* why = nullptr);

}  // namespace movalo
