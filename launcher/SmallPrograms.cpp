/*
 * Joins folder and name with a slash, without testing that the file exists.
 */
#include "launcher/SmallPrograms.h"

#include "platform/win/Folders.h"

namespace movalo {

QString SmallProgramPath(const QString& name)
{
    return win::programFolder() + u'/' + name;
}

} // namespace movalo
