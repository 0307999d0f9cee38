#pragma once
// The wizard's own working folder: made new and private for each running wizard, and emptied of the wizard's
// files and removed when the wizard ends. Nothing but the wizard's own file names is ever deleted.
#include <QString>

#include <memory>

namespace smallprogs {

class WizardFolder {
public:
    // Made under base; nullptr (and the reason in problem) when it cannot be made.
    static std::unique_ptr<WizardFolder> make(const QString& base, QString* problem = nullptr);
    ~WizardFolder();
    WizardFolder(const WizardFolder&) = delete;
    WizardFolder& operator=(const WizardFolder&) = delete;

    // Without a trailing separator.
    const QString& path() const { return path_; }
    // Deletes the wizard's working files, then the folder when nothing else is left in it.
    void cleanUp();

private:
    explicit WizardFolder(QString path) : path_(std::move(path)) {}
    QString path_;
};

} // namespace smallprogs
