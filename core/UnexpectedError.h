#pragma once
// Tells the user that a command failed for a reason no handler foresaw (out of memory and the like); the editors'
// and the content tools' handler guards end there.

namespace movalo {

void reportUnexpected(const char* what);

} // namespace movalo
