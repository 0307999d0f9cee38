#pragma once
// The main editor window; for now its life cycle (load, settings, start-up file, close), its contents come later.
#include <QWidget>

class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The file to open when the window loads; cleared once it has been looked at.
    QString strStartupFile;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void load();
    void unload();
    void ApplyOptions();
    void LoadLanguages();
    void openStartupFile();
    // The openers of the start-up file, by its kind.
    void OpenDocument(const QString& path);
    void loadGIF_Transparent(const QString& path);
    void ImportAvi(const QString& path);

    bool loaded_ = false;
};
