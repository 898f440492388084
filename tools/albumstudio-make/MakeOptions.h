#pragma once

#include "core/effects/CaptionEditing.h"
#include "core/effects/PictureEffectEditing.h"
#include "core/project/Edition.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What albumstudio-make was asked to do.
struct MakeOptions {
    QString type = QStringLiteral("DVD");
    bool typeGiven = false;
    bool systemGiven = false;
    bool qualityGiven = false;
    bool codecGiven = false;
    bool sizeGiven = false;
    QString project;  // --project: a saved album project instead of the files
    QString system = QStringLiteral("PAL");
    QString quality = QStringLiteral("gaoqing_huazhi");
    QSize size{1280, 720};  // without --size: the type's default entry
    QString codec = QStringLiteral("H.264");  // --codec of MP4: "H.264" or "H.265"
    QString format = QStringLiteral("JPG");
    bool formatGiven = false;
    album::Edition edition = album::Edition::Professional;
    QStringList music;    // --music, in order
    QStringList lyrics;   // --lyrics, in order
    QStringList karaoke;  // --ksc, in order
    QString openingVideo; // --opening-video
    std::optional<unsigned> seed;
    bool plan = false;
    bool help = false;
    QString output;
    QStringList photos;
    std::vector<album::CaptionInput> captions;         // --caption, in order
    std::vector<album::PictureEffectInput> effects;    // --effect, in order
};

// Reads the command line (without the program name). False with a message
// for anything it does not understand.
bool ParseMakeOptions(const QStringList &arguments, MakeOptions *options, QString *error);

// The text of --help.
QString MakeHelpText();
