/*
 * Makes the folder through a platform helper and yields no object when that failed, so a held
 * WizardFolder has a path; window closing and destructor share one clean-up.
 */
#include "gifwizard/WorkingFolder.h"

#include "gifwizard/AnimationBuild.h"
#include "platform/win/Folders.h"

#include <QDir>
#include <QFile>

namespace smallprogs {

std::unique_ptr<WizardFolder> WizardFolder::make(const QString& base, QString* problem)
{
    const QString path = win::makeOwnPrivateFolder(base, QStringLiteral("mvlaexpress"), problem);
    if (path.isEmpty())
        return nullptr;
    return std::unique_ptr<WizardFolder>(new WizardFolder(path));
}

WizardFolder::~WizardFolder()
{
    cleanUp();
}

void WizardFolder::cleanUp()
{
    if (path_.isEmpty())
        return;
    QDir folder(path_);
    // Hidden and system files are listed too, since any left behind would keep rmdir from removing
    // the folder.
    const QStringList names = folder.entryList({QStringLiteral("_anitmp*"), kWorkingGifName},
                                               QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& name : names)
        QFile::remove(folder.filePath(name)); // a link is removed itself, never followed
    folder.rmdir(path_);                      // only when empty
}

} // namespace smallprogs
