// Captions: the window's texts from the language file.
#include "editor/frmMain.h"

#include "editor/frmMainUi.h"

#include "core/LanguageTexts.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

void frmMain::LoadLanguages()
{
    const QString toolbar = QStringLiteral("Toolbar");
    ui_->cmdTOS->setText(movalo::Caption(toolbar, QStringLiteral("TOTooltip")));
    ui_->cmdExit->setToolTip(movalo::Caption(toolbar, QStringLiteral("BtnExit")));
    ui_->cmdLancher->setToolTip(movalo::Caption(toolbar, QStringLiteral("BtnExtra")));
    ui_->PanelTitle1->setText(movalo::Caption(QStringLiteral("PanelTitles"), QStringLiteral("Panel1")) + QLatin1Char(' '));
    const QString navigators = QStringLiteral("Frame Navigators");
    ui_->cmdfirstFrame->setToolTip(movalo::Caption(navigators, QStringLiteral("FirstFrame")));
    ui_->cmdPreviousFrame->setToolTip(movalo::Caption(navigators, QStringLiteral("PreviousFrame")));
    ui_->cmdNextFrame->setToolTip(movalo::Caption(navigators, QStringLiteral("NextFrame")));
    ui_->cmdLastFrame->setToolTip(movalo::Caption(navigators, QStringLiteral("LastFrame")));
}
