/*
 * Supplies the texts of a four-button wizard for each edition and turns a pending step word into
 * the main command to run. Buttons and lookup share the WizardStep constants, so a new step needs
 * an entry in both.
 */
#include "core/workspace/AlbumWizard.h"

#include "core/project/OtherSettings.h"

namespace album {

QVector<WizardButton> wizardButtons(Edition edition)
{
    const bool lite = edition == Edition::Lite;
    // Outside Lite each hint is a null QString, whatever text is passed.
    const auto hint = [lite](const char *text) { return lite ? QString::fromUtf8(text) : QString(); };
    return {
        {QStringLiteral("第一步： 添加相片   "), hint("至少添加一张相片"), WizardStep::AddPhotos},
        {QStringLiteral("第二步： 添加音乐   "), hint("此步骤也可以不添加音乐"), WizardStep::AddMusic},
        {QStringLiteral("第三步： 添加歌词   "), hint("此步骤也可以不添加歌词"), WizardStep::AddLyrics},
        {lite ? QStringLiteral("第四步：生成视频相册") : QStringLiteral("第四步：制作DVD相册"),
         hint("生成视频相册：支持转码为 MP4，MOV，AVI，FLV，F4V，DVD 视频相册"), WizardStep::MakeDvd},
    };
}

QString wizardFootnote(Edition edition)
{
    return edition == Edition::Lite
               ? QStringLiteral("相册向导：四个步骤制作相册。支持转码为 MP4，MOV，AVI，FLV，F4V，DVD 视频相册")
               : QString();
}

std::optional<MainCommand> wizardStepCommand(const QString &step)
{
    if (step == WizardStep::AddPhotos)
        return MainCommand::AddPhotos;
    if (step == WizardStep::AddMusic)
        return MainCommand::AddMusic;
    if (step == WizardStep::AddLyrics)
        return MainCommand::AddLyrics;
    if (step == WizardStep::MakeDvd)
        return MainCommand::Dvd;
    // Empty or unknown text ends here and gives no command.
    return std::nullopt;
}

std::optional<MainCommand> wizardStepCommand(const QString &step, Edition edition, const ProjectSettings &settings)
{
    const std::optional<MainCommand> command = wizardStepCommand(step);
    // An empty optional never equals a command, so unknown steps pass through unchanged. The
    // settings are consulted only for the last step in Lite.
    if (command == MainCommand::Dvd && edition == Edition::Lite && Mp4AlbumFormatChosen(settings))
        return MainCommand::Mp4;
    return command;
}

}  // namespace album
